#include "platform/render/gl/TextureUploads.h"

#include <utility>

#include "platform/scene/Callbacks.h"

namespace {

/// Multiplied by alpha, and bottom row first.
Bitmap ForDriver(const Bitmap& source) {
    if (source.pixels.empty()) return {1, 1, Pixel::From(Color::White())};
    Bitmap result(source.width, source.height);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const Pixel pixel = source.At(x, source.height - 1 - y);
            const auto faded = [&](int channel) {
                return static_cast<std::uint8_t>(channel * pixel.a / 255);
            };
            result.At(x, y) = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
        }
    }
    return result;
}

void Send(const Texture& texture) {
    RunGuarded(nullptr, [&] { texture.Pixels(); });
    const TextureOptions& options = texture.Options();
    if (const int side = texture.SheetSide()) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    } else {
        const Bitmap bitmap = ForDriver(texture.Pixels());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
    }
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Send(const Texture::Patch& patch, int sheetSide) {
    const Bitmap bitmap = ForDriver(patch.picture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.left, sheetSide - patch.top - bitmap.height, bitmap.width,
                    bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

}  // namespace

void TextureUploads::Bind(TextureUnit unit, const TexturePtr& texture) {
    const TexturePtr& shown = texture ? texture : blank;
    Upload& upload = uploads.Of(shown);
    BindTexture(unit, upload.texture);
    if (!std::exchange(upload.sent, true)) Send(*shown);
    while (upload.patchesSent < shown->Patches().size())
        Send(shown->Patches()[upload.patchesSent++], shown->SheetSide());
}
