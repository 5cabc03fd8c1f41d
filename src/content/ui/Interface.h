#pragma once

/// The templates that fly over the interface.
void RegisterInterface();

/// Adds the interface camera, the main canvas with all its panels, and the wave banner.
/// Call it after the world, whose `ObjectManager` gets the camera, and after the rules that must hear
/// `OnWaveLoaded` before the banner starts the wave.
void BuildInterface();
