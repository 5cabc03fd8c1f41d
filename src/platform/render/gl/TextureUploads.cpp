#include "platform/render/gl/TextureUploads.h"

#include <algorithm>
#include <array>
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

/// Each pixel is the mean of the block of `level` that it covers, which for an odd side takes in three
/// rows or columns. The channels are multiplied by alpha, so a clear pixel adds no colour to its neighbours.
Bitmap NextMipmapLevel(const Bitmap& level) {
    Bitmap next(std::max(1, level.width / 2), std::max(1, level.height / 2));
    const auto spanOf = [](int index, int from, int to) {
        return std::pair(index * from / to, ((index + 1) * from + to - 1) / to);
    };
    for (int y = 0; y < next.height; ++y) {
        const auto [top, bottom] = spanOf(y, level.height, next.height);
        for (int x = 0; x < next.width; ++x) {
            const auto [left, right] = spanOf(x, level.width, next.width);
            std::array<int, 4> sums{};
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Pixel pixel = level.At(column, row);
                    sums = {sums[0] + pixel.r, sums[1] + pixel.g, sums[2] + pixel.b, sums[3] + pixel.a};
                }
            }
            const int count = (bottom - top) * (right - left);
            const auto mean = [&](int channel) {
                return static_cast<std::uint8_t>((sums[channel] + count / 2) / count);
            };
            next.At(x, y) = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return next;
}

void SendLevel(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

/// The levels are made here rather than by the driver: a software driver compiles shaders to make them,
/// which took most of a tenth of a second at launch.
void SendWithMipmaps(Bitmap bitmap) {
    SendLevel(0, bitmap);
    for (int level = 1; bitmap.width > 1 || bitmap.height > 1; ++level) {
        bitmap = NextMipmapLevel(bitmap);
        SendLevel(level, bitmap);
    }
}

void Send(const Texture& texture) {
    RunGuarded(nullptr, [&] { texture.Pixels(); });
    const TextureOptions& options = texture.Options();
    if (const int side = texture.SheetSide()) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    } else if (options.mipmaps) {
        SendWithMipmaps(ForDriver(texture.Pixels()));
    } else {
        SendLevel(0, ForDriver(texture.Pixels()));
    }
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
