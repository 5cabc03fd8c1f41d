#pragma once

#include "flow/launcher/PlayerMovementSettings.h"
#include "flow/launcher/SpearTuning.h"

/// The launcher's numbers: `assets/Launcher.json`, and the Range upgrade's first value in
/// `assets/Upgrades.json`, which is the weakest throw.
struct LauncherTuning {
    /// Throws `AssetError`, naming the file and key, for numbers that would not make a launcher to play with.
    static LauncherTuning Read();

    PlayerMovementSettings movement;
    SpearTuning spear;
    float weakestThrow = 0;  ///< An impulse.
};

/// Adds the launcher, with its spear and rope, to the scene.
void BuildLauncher();
