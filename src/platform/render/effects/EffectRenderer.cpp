/*
 * Turns the first shared material into the draw style and tint for effect triangles.
 */
#include "platform/render/effects/EffectRenderer.h"

EffectRenderer::EffectRenderer() {
    const MaterialPtr material = Material::Create("Effect");
    material->SetBlendMode(BlendMode::Fade);
    SetMaterial(material);
}

const Material& EffectRenderer::MainMaterial() const {
    static const Material Plain;
    const auto& slots = SharedMaterials();
    // The static default makes the returned reference valid even when the first slot is missing or
    // null.
    return slots.empty() || !slots.front() ? Plain : *slots.front();
}

DrawStyle EffectRenderer::Style() const {
    const Material& material = MainMaterial();
    // A queue named by the material wins; otherwise effects go with the transparent things.
    const bool namesQueue = material.renderQueue != RenderQueue::FromShader;
    return {.texture = material.mainMap.texture,
            .blend = material.dstBlend == BlendFactor::One ? DrawBlend::Additive : DrawBlend::Alpha,
            .sortOrder = sortOrder,
            .renderQueue = namesQueue ? material.renderQueue : RenderQueue::Transparent};
}

Color EffectRenderer::Tinted(Color color) const {
    const Material& material = MainMaterial();
    // Emission is added with zero alpha, so it brightens the colour without making it more opaque.
    return color * material.color +
           (material.emission ? material.emissionColor.WithAlpha(0) : Color::Clear());
}
