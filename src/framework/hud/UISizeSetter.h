#pragma once

#include <optional>

#include "platform/scene/Component.h"

/// Places and scales its interface element by the class of device: tablet, 16:9 ("low") phone or other phone.
/// Once placed, it places itself again whenever the screen changes size, as a launch at that size would.
class UISizeSetter : public GameComponent {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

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

private:
    void FollowScreen();

    std::optional<int> placedFor;  ///< `Screen::SizeChanges` when last placed.
    std::optional<float> placedAtY;
};
