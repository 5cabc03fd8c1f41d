#pragma once

/// What surrounds the map in each theme of assets/Scenery.json: the water, lava or cloud, the islands
/// in it, the enemy's fortress and the light. The templates are named "Scenery <colour theme>". The sea
/// under the map is the map's, from "Map water <colour theme>".
void RegisterScenery();
