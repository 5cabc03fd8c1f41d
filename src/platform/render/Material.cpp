/*
 * Creates and copies materials, and expands a blend mode into blend factors, depth writing, alpha
 * flags and queue, so a custom value for any of these has to be set after the mode.
 */
#include "platform/render/Material.h"

#include <stdexcept>

MaterialPtr Material::Create(std::string name, Color color) {
    return std::make_shared<Material>(Material{.name = std::move(name), .color = color});
}

MaterialPtr Material::Clone() const {
    return std::make_shared<Material>(*this);
}

void Material::SetBlendMode(BlendMode mode) {
    if (mode < BlendMode::Opaque || mode > BlendMode::Transparent) return;
    alphaTest = mode == BlendMode::Cutout;
    alphaBlend = mode == BlendMode::Fade;
    alphaPremultiply = mode == BlendMode::Transparent;

    const bool blends = alphaBlend || alphaPremultiply;
    srcBlend = alphaBlend ? BlendFactor::SourceAlpha : BlendFactor::One;
    dstBlend = blends ? BlendFactor::OneMinusSourceAlpha : BlendFactor::Zero;
    // Blended surfaces must not write depth, or they would hide things behind them that are drawn
    // later.
    zWrite = !blends;
    renderQueue = alphaTest ? RenderQueue::AlphaTest : RenderQueue::FromShader;
    if (blends) renderQueue = RenderQueue::Transparent;
    emission = true;
}

// `Fade` supplies the source alpha as first factor; with `One` as the second, a colour of 0.8 at
// alpha 0.5 adds 0.4 to the background.
void Material::SetAdditive() {
    SetBlendMode(BlendMode::Fade);
    dstBlend = BlendFactor::One;
}

TextureMap& Material::Map(std::string_view property) {
    if (property == "_MainTex") return mainMap;
    if (property == "_DetailAlbedoMap") return detailMap;
    throw std::invalid_argument("A material has no texture named " + std::string(property));
}
