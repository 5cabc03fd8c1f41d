#pragma once

#include <optional>

#include "platform/scene/Component.h"

/// Places and scales its interface element by the class of device: tablet, 16:9 ("low") phone or other phone.
class UISizeSetter : public GameComponent {
public:
    void OnCreate() override;

    /// `adPosY` replaces the vertical anchored position.
    void SetSize(std::optional<float> adPosY = {});

    Vec2 lowPhonePos;
    Vec2 highPhonePos;
    Vec2 iPadPos;
    Vec3 lowPhoneScale{1};
    Vec3 highPhoneScale{1};
    Vec3 iPadScale{1};
    bool setScale = false;
    bool setOnAwake = true;
};
