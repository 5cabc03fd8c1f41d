#pragma once

/// Adds the launcher, with its spear and rope, to the scene.
void BuildLauncher();
