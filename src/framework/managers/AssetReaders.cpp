/*
 * Builds materials from asset nodes, which are either a bare colour or an object with finish
 * settings. Absent settings keep the material's defaults, and the blend mode is chosen last from
 * the final colour.
 */
#include "framework/managers/AssetReaders.h"

namespace {

/// Light and dark blotches about the neutral grey of a detail map.
TexturePtr MottledTexture() {
    constexpr int size = 64;
    constexpr float contrast = 0.2f;
    // Built on first use and then shared by every material that asks for it.
    static const TexturePtr texture =
        Texture::FromFunction(size, size,
                              [](Vec2 uv) {
                                  // Both angles run through one full turn across the texture, so
                                  // opposite edges match and the repeats show no seam.
                                  const Vec2 angle = uv * (2 * Pi);
                                  const float blotch = std::sin(2 * angle.x + std::sin(angle.y)) *
                                                       std::sin(2 * angle.y + std::cos(angle.x));
                                  // The blotch lies between -1 and 1, so grey stays between 0.3
                                  // and 0.7.
                                  const float grey = 0.5f + contrast * blotch;
                                  return Color{grey, grey, grey};
                              },
                              {.repeats = true});
    return texture;
}

void ReadFinish(const JsonNode& node, Material& material) {
    // Emission is switched on by the key's presence, whatever its colour.
    material.emission = node.Has("emission");
    material.emissionColor = node["emission"].AsColor(material.emissionColor);
    material.glossiness = node["glossiness"].Float(material.glossiness);
    material.metallic = node["metallic"].Float(material.metallic);
    material.unlit = node["unlit"].Bool(material.unlit);
    material.vertexColors = node["vertexColors"].Bool(material.vertexColors);
    if (node.Has("detail")) {
        material.detailMap.texture = node["detail"].OneOf<TexturePtr>({{"mottled", MottledTexture()}});
        material.detailMap.scale = Vec2(node["detailScale"].Float(1));
    }
}

}  // namespace

MaterialPtr ReadMaterial(const JsonNode& node) {
    // A bare colour string is its own colour node; only the object form goes on to the name and
    // finish.
    const JsonNode color = node.IsObject() ? node["color"] : node;
    const MaterialPtr material = Material::Create(color.String(), color.AsColor());
    if (node.IsObject()) {
        material->name = node["name"].String(material->name);
        ReadFinish(node, *material);
    }
    if (material->color.a < 1) material->SetBlendMode(BlendMode::Fade);
    return material;
}
