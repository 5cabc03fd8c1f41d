/*
 * Sets up textures whose pixels are given at once, made on first request or supplied later as
 * patches.
 */
#include "platform/render/Texture.h"

#include <utility>

#include "platform/storage/Assets.h"

TexturePtr Texture::FromPixels(Bitmap pixels, TextureOptions options) {
    auto texture = std::make_shared<Texture>(nullptr, options);
    texture->pixels = std::move(pixels);
    return texture;
}

TexturePtr Texture::FromSvg(std::string assetPath, TextureOptions options) {
    return std::make_shared<Texture>(
        [path = std::move(assetPath)] { return Bitmap::LoadSvg(Assets::PathToRead(path)); }, options);
}

TexturePtr Texture::FromFunction(int width, int height, std::function<Color(Vec2 uv)> colorAt,
                                 TextureOptions options) {
    const auto paint = [width, height, colorAt = std::move(colorAt)] {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            // Bitmap row 0 is the top while v rises upwards: in a 2 × 2 picture, pixel (0, 0) is
            // asked for at (0.25, 0.75).
            for (int x = 0; x < width; ++x)
                bitmap.At(x, y) = Pixel::From(colorAt({(x + 0.5f) / width, 1 - (y + 0.5f) / height}));
        }
        return bitmap;
    };
    return std::make_shared<Texture>(paint, options);
}

TexturePtr Texture::Sheet(int side) {
    auto texture = FromPixels({}, {.mipmaps = false});
    texture->sheetSide = side;
    return texture;
}

const Bitmap& Texture::Pixels() const {
    // `make` is emptied before the function runs, so a throw leaves the blank bitmap in place and
    // the next call does not try again.
    if (make) pixels = std::exchange(make, nullptr)();
    return pixels;
}
