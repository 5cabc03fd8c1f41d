#pragma once

#include "platform/math/Math.h"
#include "platform/render/gl/GlObject.h"

/// A list of vectors that a vertex shader reads by index: a texture, since GL ES 3.0 has no storage buffers.
class DataTable {
public:
    static constexpr int Width = 1024;  ///< A power of two.

    explicit DataTable(TextureUnit textureUnit) : unit(textureUnit) {}

    /// Leaves it bound.
    void Fill(std::span<const Vec4> values);
    void Bind() const { BindTexture(unit, texture); }

private:
    TextureUnit unit;
    GlTexture texture;
};
