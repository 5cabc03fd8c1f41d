#pragma once

#include "platform/math/Math.h"

/// Where the game camera stands and how wide it sees (`assets/Camera.json`).
struct GameCameraTuning {
    /// Throws `AssetError`, naming the key, for a view that would not show the field.
    static GameCameraTuning Read();

    Vec3 position;
    float pitch = 0;        ///< Degrees down.
    float fieldOfView = 0;  ///< Vertical, in degrees.
    float narrowestAspect = 0;
};

/// The maps, decorations and scenery.
void RegisterWorld();

/// Adds the game camera, the `ObjectManager`, the ground that debris lands on, the scenery and the spawner.
/// Whoever builds the interface camera gives it to the `ObjectManager`.
void BuildWorld();
