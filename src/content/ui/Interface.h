#pragma once

class Camera;

/// The templates that fly over the interface.
void RegisterInterface();

/// Adds the interface camera, the main canvas with all its panels, and the wave banner. Returns the camera.
/// Call it after the rules that must hear `OnWaveLoaded` before the banner starts the wave.
Camera& BuildInterface();
