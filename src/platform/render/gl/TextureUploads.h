#pragma once

#include "platform/render/Texture.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/UploadCache.h"

/// The driver's copies of textures, with their colours multiplied by alpha so that edges filter cleanly.
class TextureUploads {
public:
    /// Uploads `texture` first if it is new or has changed. None, or one that cannot be read, is white.
    void Bind(TextureUnit unit, const TexturePtr& texture);
    void DropUnused() { uploads.DropUnused(); }

private:
    struct Upload {
        explicit Upload(const Texture&) {}

        GlTexture texture;
        bool sent = false;
        std::size_t patchesSent = 0;
    };

    UploadCache<Texture, Upload> uploads;
    TexturePtr blank = Texture::FromPixels({});
};
