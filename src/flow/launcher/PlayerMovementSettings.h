#pragma once

#include "platform/math/Math.h"

class JsonNode;

/// How the launcher follows a drag. Each border is the least and the greatest X.
struct PlayerMovementSettings {
    static PlayerMovementSettings FromJson(const JsonNode& node);

    /// The border of this class of device.
    Vec2 HorizontalBounds() const;
    float ForwardSpeed() const { return forwardSpeed; }
    float Sensitivity() const { return sensitivity; }
    float EditorSensitivity() const { return editorSensitivity; }

    float forwardSpeed = 0;  ///< Not read: the launcher moves only sideways.
    /// Units per second for each unit, as the interface camera sees it, that the finger is ahead.
    float sensitivity = 0;
    float editorSensitivity = 0;  ///< Not read: a mouse drives the same finger as a touch.
    Vec2 lowPhoneBorder;
    Vec2 highPhoneBorder;
    Vec2 iPADPhoneBorder;
};
