#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// Lower queues are drawn first.
namespace RenderQueue {
inline constexpr int FromShader = -1;  ///< The same as `Geometry`.
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Decal = 2900;  ///< Blended marks on the ground, below every other blended thing.
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// A texture read at uv × `scale` + `offset`.
struct TextureMap {
    TexturePtr texture;
    Vec2 offset;
    Vec2 scale{1};
};

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks. Materials that differ only in colours, numbers and texture offsets are drawn in
/// one batch. Each field notes the shader property or keyword that it is.
struct Material {
    /// Lit and opaque.
    static MaterialPtr Create(std::string name, Color color = Color::White());
    /// A new material with the same name and values.
    MaterialPtr Clone() const;

    /// Sets the blend factors, depth writing, the alpha keywords and the queue, and switches emission on.
    /// A value that is none of the four changes nothing.
    void SetBlendMode(BlendMode mode);
    /// Adds its colour, times its alpha, to what lies behind.
    void SetAdditive();

    /// "_MainTex" or "_DetailAlbedoMap"; any other name throws `std::invalid_argument`.
    TextureMap& Map(std::string_view property);

    std::string name;
    Color color = Color::White();          ///< "_Color"
    Color emissionColor = Color::Black();  ///< "_EmissionColor"; added while `emission` is on.
    float glossiness = 0.25f;              ///< "_Glossiness": how bright the sun's highlight is, 0..1.
    float metallic = 0;    ///< "_Metallic": a broader highlight in the surface's colour, 0..1.
    TextureMap mainMap;    ///< "_MainTex"
    TextureMap detailMap;  ///< "_DetailAlbedoMap": multiplies by twice its colour, so mid-grey is neutral.

    BlendFactor srcBlend = BlendFactor::One;   ///< "_SrcBlend"
    BlendFactor dstBlend = BlendFactor::Zero;  ///< "_DstBlend"
    bool zWrite = true;                        ///< "_ZWrite"
    /// "_ZTest": off, nothing drawn before hides it. With `zWrite` off too, for what must always be read.
    bool zTest = true;
    bool alphaTest = false;         ///< "_ALPHATEST_ON": cuts out where alpha is under a half.
    bool alphaBlend = false;        ///< "_ALPHABLEND_ON"
    bool alphaPremultiply = false;  ///< "_ALPHAPREMULTIPLY_ON": highlights and emission do not fade.
    bool emission = false;          ///< "_EMISSION"
    int renderQueue = RenderQueue::FromShader;

    bool vertexColors = true;  ///< Off, the mesh's own colours are ignored: a figure turned to ice.
    bool unlit = false;        ///< No sun, shadow or rim light; casts no shadow either.
    bool doubleSided = false;
};

/// Overrides some of a material's values for one renderer, without copying the material.
struct MaterialPropertyBlock {
    bool IsEmpty() const { return !color && !emissionColor && !mainTexture && !glossiness && !metallic; }

    std::optional<Color> color;          ///< "_Color"
    std::optional<Color> emissionColor;  ///< "_EmissionColor"
    TexturePtr mainTexture;              ///< "_MainTex"
    std::optional<float> glossiness;     ///< "_Glossiness"
    std::optional<float> metallic;       ///< "_Metallic"
};
