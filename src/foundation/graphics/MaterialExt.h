#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace Varnook {

/// Overrides for one material of a renderer. A field that keeps its default overrides nothing.
struct MaterialPropertyInfo {
    static constexpr float Unchanged = -1;

    Color mainColor = Color::Clear();
    Color emissionColor = Color::Clear();
    TexturePtr albedoTexture;
    float smoothness = Unchanged;
    float metallic = Unchanged;
    int materialIndex = 0;
};

/// Helpers on materials and property blocks. A null material throws `NullReferenceError`; what a block
/// does not set reads as zero. The tweens of single values are in tweens/MaterialTweens.h.
namespace MaterialExt {

using Materials = std::vector<MaterialPtr>;

/// Also switches emission on.
MaterialPtr SetupMaterialWithBlendMode(const MaterialPtr& material, BlendMode blendMode);
Materials SetupMaterialWithBlendMode(const Materials& materials, BlendMode blendMode);
/// Throws `IndexError`.
Materials& SetMaterial(Materials& materials, int index, MaterialPtr theNewMaterial);

// Fades switch to `BlendMode::Fade`, and tween the main colour's alpha. They outlive their renderers.

/// Fades the renderer's own copies. `doOnComplete` runs once for each material.
void FadeMaterials(const Ref<Renderer>& rend, float fadeValue, float time, float delay, Ease ease,
                   const TweenId& ID, const Tween::Callback& doOnComplete = {});
/// `doOnComplete` runs once, and never when there is nothing to fade.
void FadeMaterials(const std::vector<Ref<Renderer>>& rends, float fadeValue, float time, Ease ease,
                   const TweenId& ID, const Tween::Callback& doOnComplete = {});
/// Fades the materials themselves. `doOnComplete` runs once for each.
void FadeMaterials(const Materials& materials, float fadeValue, float time, Ease ease, const TweenId& ID,
                   const Tween::Callback& doOnComplete = {});

bool IsEmissionActive(const MaterialPtr& mat);
void ActivateEmission(const MaterialPtr& mat, bool active);
::Color EmissionColor(const MaterialPtr& mat);
void SetEmissionColor(const MaterialPtr& mat, ::Color value);
float Smoothness(const MaterialPtr& mat);
void SetSmoothness(const MaterialPtr& mat, float value);
float Metallic(const MaterialPtr& mat);
void SetMetallic(const MaterialPtr& mat, float value);

using Block = MaterialPropertyBlock;

inline ::Color Color(const Block& block) {
    return block.color.value_or(::Color::Clear());
}
inline ::Color EmissionColor(const Block& block) {
    return block.emissionColor.value_or(::Color::Clear());
}
inline float Smoothness(const Block& block) {
    return block.glossiness.value_or(0);
}
inline float Metallic(const Block& block) {
    return block.metallic.value_or(0);
}
inline void SetColor(Block& block, ::Color value) {
    block.color = value;
}
inline void SetEmissionColor(Block& block, ::Color value) {
    block.emissionColor = value;
}
inline void SetSmoothness(Block& block, float value) {
    block.glossiness = value;
}
inline void SetMetallic(Block& block, float value) {
    block.metallic = value;
}
inline void SetTexture(Block& block, TexturePtr value) {
    block.mainTexture = std::move(value);
}

/// A copy.
Block GetPropertyBlock(const Ref<Renderer>& rend, int materialIndex = 0);
/// Replaces that material's block, and returns the new one. Without `info` it does nothing.
std::optional<Block> SetMaterialPropertyBlock(const Ref<Renderer>& rend,
                                              const std::optional<MaterialPropertyInfo>& info);

}  // namespace MaterialExt
}  // namespace Varnook
