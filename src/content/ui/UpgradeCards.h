#pragma once

class SceneObject;

/// The three launcher upgrades along the bottom of the screen.
void BuildUpgradeCards(SceneObject& canvas);
