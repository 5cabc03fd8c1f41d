#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/gl/GlObject.h"

/// A colour and a depth buffer to draw into.
class PictureTarget {
public:
    /// With 0 samples it is a plain picture, which can be read and copied anywhere.
    explicit PictureTarget(int samplesWanted);

    /// Throws `std::runtime_error` when the driver cannot provide that size.
    void Resize(int newWidth, int newHeight);
    /// Directs drawing to the whole of it.
    void Bind() const;
    /// Copies the colours to another framebuffer, with their lower-left corner at (`left`, 0).
    void CopyTo(GLuint destination, int left) const;
    void CopyTo(const PictureTarget& destination) const { CopyTo(destination.framebuffer, 0); }
    Bitmap Read() const;

private:
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
    int samples = 0;
    int width = 0;
    int height = 0;
};

/// The depths that the sun sees. It stays bound to `TextureUnit::Shadow`.
class ShadowMap {
public:
    ShadowMap();

    /// Directs drawing to the whole of it.
    void Bind() const;

private:
    GlFramebuffer framebuffer;
    GlTexture depth;
};
