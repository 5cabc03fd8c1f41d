#pragma once

/// The maps, decorations and scenery.
void RegisterWorld();

/// Adds the game camera, the ground that debris lands on, the scenery and the spawner to the scene.
void BuildWorld();
