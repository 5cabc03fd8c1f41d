#pragma once

class SceneObject;

/// The panels that a chest and a heart open. `panels` must fill the screen.
void BuildPickupPanels(SceneObject& panels);
