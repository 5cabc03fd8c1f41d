/*
 * Carries the camera, sun, fog and sky values of one view to the shaders, as matrices and
 * four-component values whose order has to match the block's declaration.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

struct Lighting;
struct SunView;
struct View;

/// The uniform block of shaders/View.glsl, which describes each field.
struct ViewUniforms {
    static ViewUniforms Of(const View& view, const SunView& sun, const Lighting& lighting);

    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 viewForward;
    Vec4 toSun;
    Vec4 halfway;
    Color sunColor;
    Color ambientSky;
    Color ambientGround;
    Color rimColor;
    Color fogColor;
    Vec4 fogPlane;
    Color skyTop;
    Color skyBottom;
    Vec4 shadow;
};
