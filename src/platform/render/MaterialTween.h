#pragma once

#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

/// Tweens of a material's values. Each keeps its material alive and has no target of its own: add
/// `.Target(renderer)` to end it with the renderer. A null material throws `NullReferenceError`.
namespace MaterialTween {

Tween MainColor(MaterialPtr material, Color to, float seconds);
/// The main colour's alpha alone. The blend mode is left as it is.
Tween Fade(MaterialPtr material, float alpha, float seconds);
Tween Emission(MaterialPtr material, Color to, float seconds);
/// `property` is as for `Material::Map`.
Tween TextureOffset(MaterialPtr material, Vec2 to, float seconds, std::string_view property = "_MainTex");

}  // namespace MaterialTween
