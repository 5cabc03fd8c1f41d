#pragma once

#include "platform/math/Math.h"

struct Lighting;
struct View;

/// The sun's look at the ground that a camera sees, from which the shadow map is drawn. It depends on the
/// camera alone, so shadows hold still while things move.
struct SunView {
    // The map's size in texels, for a screen taller than it is wide.
    static constexpr int MapWidth = 768;
    static constexpr int MapHeight = 1024;

    static SunView Covering(const View& view, const Lighting& lighting);

    Mat4 worldToClip;
    float texelSize = 0;  ///< In world units.
};
