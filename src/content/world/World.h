#pragma once

/// The maps, decorations and scenery.
void RegisterWorld();

/// Adds the game camera, the `ObjectManager`, the ground that debris lands on, the scenery and the spawner.
/// Whoever builds the interface camera gives it to the `ObjectManager`.
void BuildWorld();
