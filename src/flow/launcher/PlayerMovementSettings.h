#pragma once

#include "platform/math/Math.h"

class JsonNode;

/// How the launcher follows a drag. Each border is the least and the greatest X.
struct PlayerMovementSettings {
    static PlayerMovementSettings FromJson(const JsonNode& node);

    /// The border of this class of device.
    Vec2 HorizontalBounds() const;

    /// Units per second for each unit, as the interface camera sees it, that the finger is ahead.
    float sensitivity = 0;
    Vec2 lowPhoneBorder;
    Vec2 highPhoneBorder;
    Vec2 iPADPhoneBorder;
};
