#pragma once

/// What surrounds the map in each theme of assets/Scenery.json: the water, lava or cloud, the islands
/// in it, the enemy's fortress and the light. The templates are named "Scenery <colour theme>". The sea
/// under the map is the map's, from "Map water <colour theme>".
void RegisterScenery();
/// Reads every theme's keys and colours, and its props, without building them. Throws `AssetError`, naming
/// the key, for one that the scenery could not be built from.
void CheckScenery();
