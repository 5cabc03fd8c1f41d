#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

/// The light and air of the scene. A lit surface shows its colour times the ambient light plus the sun's;
/// with the defaults, sunlit level ground shows just about the colour it was given.
struct Lighting {
    /// The running engine's. It stays as set through scene loads.
    static Lighting& Current();

    Vec3 sunDirection{0.48f, -0.8f, 0.36f};  ///< The way the light travels.
    Color sunColor{0.45f, 0.375f, 0.23f};
    Color ambientSky{0.6f, 0.65f, 0.77f};     ///< On surfaces that face up.
    Color ambientGround{0.6f, 0.56f, 0.62f};  ///< On surfaces that face down.
    Color rimColor{0.3f, 0.3f, 0.32f};        ///< Added where a surface turns away from the camera.
    float shadowStrength = 1;                 ///< The share of the sun that a shadow takes away.
    float shadowDistance = 48;  ///< How far from the camera shadows reach; the shorter, the crisper.

    /// Distances are along the camera's view. Fog's alpha is how much it covers at `fogEnd` and beyond.
    Color fogColor = Color::Hex(0xCDEBFA, 0.55f);
    float fogStart = 36;
    float fogEnd = 62;

    /// The background, at the top and at the bottom of the screen.
    Color skyTop = Color::Hex(0x7CC4F5);
    Color skyBottom = Color::Hex(0xCDEBFA);
};
