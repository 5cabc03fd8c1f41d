#pragma once

#include "platform/scene/Component.h"

// Decoration that moves an element on real time. Each owns the rotation or the scale of its object, so put
// it on one that no rule tweens.
namespace Ui {

class Spin final : public GameComponent {
public:
    void OnUpdate() override;

    float degreesPerSecond = -18;
};

/// Breathes, to draw the eye.
class Pulse final : public GameComponent {
public:
    void OnUpdate() override;

    float growth = 0.05f;
    float period = 1.1f;  ///< Seconds.
};

/// Springs up each time it is shown.
class PopIn final : public GameComponent {
public:
    void OnEnable() override;
};

}  // namespace Ui
