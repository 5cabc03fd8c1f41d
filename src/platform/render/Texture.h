#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Bitmap.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeats = false;  ///< Otherwise coordinates outside 0..1 read the edge.
    bool mipmaps = true;   ///< Switch off for one that changes often or is never shown shrunk.
};

/// A picture to draw with. (0, 0) is its lower-left corner and (1, 1) its upper-right. Its pixels are
/// made when first asked for, so a run that draws nothing pays nothing.
class Texture {
public:
    static TexturePtr FromPixels(Bitmap pixels, TextureOptions options = {});
    /// `assetPath` is below the assets folder, as in "sprites/Coin.svg". Each call makes a new texture.
    static TexturePtr FromSvg(std::string assetPath, float scale = 1, TextureOptions options = {});
    /// `colorAt` is given the texture coordinates of each pixel's centre.
    static TexturePtr FromFunction(int width, int height, std::function<Color(Vec2 uv)> colorAt,
                                   TextureOptions options = {});

    Texture(std::function<Bitmap()> makePixels, TextureOptions textureOptions)
        : make(std::move(makePixels)), options(textureOptions) {}

    /// Throws `AssetError`, once, for a bad file; the texture is blank from then on.
    const Bitmap& Pixels() const;
    /// The pixels to change or replace, at any size. The next picture drawn shows the change.
    Bitmap& Edit();

    bool IsDecoded() const { return !make; }
    const TextureOptions& Options() const { return options; }
    /// Rises with every `Edit`.
    int Revision() const { return revision; }

private:
    mutable std::function<Bitmap()> make;
    mutable Bitmap pixels;
    TextureOptions options;
    int revision = 0;
};
