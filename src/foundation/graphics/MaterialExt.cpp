/*
 * Changes materials and the property blocks of renderers, and fades groups of materials. The
 * `FadeMaterials` overloads all end in `FadeEach`, which starts one tween per material; they
 * differ in where the materials come from and in how completion is reported. Access to a single
 * material goes through `Require`, so a null pointer throws instead of being dereferenced.
 */
#include "foundation/graphics/MaterialExt.h"

#include "foundation/collections/IListExt.h"
#include "foundation/functions/ActionExt.h"
#include "platform/render/MaterialTween.h"

namespace Varnook::MaterialExt {
namespace {

Material& Require(const MaterialPtr& material) {
    if (!material) throw NullReferenceError("The material is missing");
    return *material;
}

void FadeEach(const Materials& materials, float alpha, float time, float delay, Ease ease, const TweenId& id,
              const Tween::Callback& onEachComplete) {
    // A null material throws when its turn comes, by which time the materials before it are
    // already fading.
    for (const MaterialPtr& material : materials) {
        // The blend mode comes first, because an opaque material would not show the changing
        // alpha.
        SetupMaterialWithBlendMode(material, BlendMode::Fade);
        MaterialTween::Fade(material, alpha, time).Eased(ease).Delay(delay).Id(id).OnComplete(onEachComplete);
    }
}

}  // namespace

MaterialPtr SetupMaterialWithBlendMode(const MaterialPtr& material, BlendMode blendMode) {
    Require(material).SetBlendMode(blendMode);
    return material;
}

Materials SetupMaterialWithBlendMode(const Materials& materials, BlendMode blendMode) {
    for (const MaterialPtr& material : materials) SetupMaterialWithBlendMode(material, blendMode);
    // The returned list is a copy, but its pointers lead to the same materials.
    return materials;
}

Materials& SetMaterial(Materials& materials, int index, MaterialPtr theNewMaterial) {
    if (!IListExt::IsDefinedAt(materials, index)) throw IndexError("There is no such material slot");
    materials[index] = std::move(theNewMaterial);
    return materials;
}

void FadeMaterials(const Ref<Renderer>& rend, float fadeValue, float time, float delay, Ease ease,
                   const TweenId& ID, const Tween::Callback& doOnComplete) {
    FadeEach(rend->Materials(), fadeValue, time, delay, ease, ID, doOnComplete);
}

void FadeMaterials(const std::vector<Ref<Renderer>>& rends, float fadeValue, float time, Ease ease,
                   const TweenId& ID, const Tween::Callback& doOnComplete) {
    // The callback lives in shared storage because each tween keeps its own copy of `runOnce` and
    // can finish after this function has returned.
    const auto pending = std::make_shared<Tween::Callback>(doOnComplete);
    // `std::exchange` empties the shared callback before it is called, so the first tween to
    // finish runs it and the rest find nothing to call. Two renderers with two materials each
    // start four tweens, yet the callback runs once.
    const auto runOnce = [pending] { ActionExt::Call(std::exchange(*pending, nullptr)); };
    for (const auto& rend : rends) FadeMaterials(rend->Materials(), fadeValue, time, ease, ID, runOnce);
}

void FadeMaterials(const Materials& materials, float fadeValue, float time, Ease ease, const TweenId& ID,
                   const Tween::Callback& doOnComplete) {
    FadeEach(materials, fadeValue, time, 0, ease, ID, doOnComplete);
}

bool IsEmissionActive(const MaterialPtr& mat) {
    return Require(mat).emission;
}
void ActivateEmission(const MaterialPtr& mat, bool active) {
    Require(mat).emission = active;
}
::Color EmissionColor(const MaterialPtr& mat) {
    return Require(mat).emissionColor;
}
void SetEmissionColor(const MaterialPtr& mat, ::Color value) {
    Require(mat).emissionColor = value;
}
float Smoothness(const MaterialPtr& mat) {
    return Require(mat).glossiness;
}
void SetSmoothness(const MaterialPtr& mat, float value) {
    Require(mat).glossiness = value;
}
float Metallic(const MaterialPtr& mat) {
    return Require(mat).metallic;
}
void SetMetallic(const MaterialPtr& mat, float value) {
    Require(mat).metallic = value;
}

Block GetPropertyBlock(const Ref<Renderer>& rend, int materialIndex) {
    return rend->PropertyBlock(materialIndex);
}

std::optional<Block> SetMaterialPropertyBlock(const Ref<Renderer>& rend,
                                              const std::optional<MaterialPropertyInfo>& info) {
    if (!info) return std::nullopt;
    Block block{.mainTexture = info->albedoTexture};
    // A value equal to its marker leaves the field unset. A fully clear colour therefore cannot be
    // requested as an override, whereas a smoothness of 0 can, since only -1 means unchanged.
    if (info->mainColor != ::Color::Clear()) block.color = info->mainColor;
    if (info->emissionColor != ::Color::Clear()) block.emissionColor = info->emissionColor;
    if (info->smoothness != MaterialPropertyInfo::Unchanged) block.glossiness = info->smoothness;
    if (info->metallic != MaterialPropertyInfo::Unchanged) block.metallic = info->metallic;
    // The block was built from nothing but `info`, so overrides set earlier on this material do
    // not carry over.
    rend->SetPropertyBlock(block, info->materialIndex);
    return block;
}

}  // namespace Varnook::MaterialExt
