/*
 * Gathers what the shaders need to know about a view, its sun and its lighting into one block,
 * working out directions and fog once rather than for each pixel.
 */
#include "platform/render/gl/ViewUniforms.h"

#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/View.h"
#include "platform/render/batching/SunView.h"

namespace {

/// Reading the shadow map this far off a surface keeps the surface from shading itself.
constexpr float SurfaceOffsetTexels = 1.6f;
// Keeps the fog division finite when the fog starts and ends at the same depth.
constexpr float ThinnestFogBank = 0.01f;

}  // namespace

ViewUniforms ViewUniforms::Of(const View& view, const SunView& sun, const Lighting& lighting) {
    const Vec3 toSun = Normalized(-lighting.sunDirection);
    const bool hasAir = view.camera->background == Camera::Background::Sky;
    // The dot product with (point, 1) is the point's depth minus the fog's start. After the
    // division below, fog from 20 to 60 gives 0.25 at depth 30.
    const Vec4 fogStart(view.forward, view.DepthOf({}) - lighting.fogStart);
    // `halfway` subtracts `view.forward` because the direction to the viewer is its opposite.
    return {.worldToClip = view.worldToClip,
            .worldToShadow = sun.worldToClip,
            .viewForward = {view.forward, 0},
            .toSun = {toSun, 0},
            .halfway = {Normalized(toSun - view.forward), 0},
            .sunColor = lighting.sunColor,
            .ambientSky = lighting.ambientSky,
            .ambientGround = lighting.ambientGround,
            .rimColor = lighting.rimColor,
            .fogColor = hasAir ? lighting.fogColor : Color::Clear(),
            .fogPlane = fogStart / std::max(lighting.fogEnd - lighting.fogStart, ThinnestFogBank),
            .skyTop = lighting.skyTop,
            .skyBottom = lighting.skyBottom,
            .shadow = {sun.texelSize * SurfaceOffsetTexels, lighting.shadowStrength, 0, 0}};
}
