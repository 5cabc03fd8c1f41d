#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Bitmap.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeats = false;  ///< Otherwise coordinates outside 0..1 read the edge.
    bool mipmaps = true;   ///< Switch off for one that is never shown shrunk.
};

/// A picture to draw with. (0, 0) is its lower-left corner and (1, 1) its upper-right. Its pixels are
/// made when first asked for, so a run that draws nothing pays nothing.
class Texture {
public:
    /// A picture laid on a sheet, placed by its top-left corner.
    struct Patch {
        Bitmap picture;
        int left = 0;
        int top = 0;
    };

    static TexturePtr FromPixels(Bitmap pixels, TextureOptions options = {});
    /// `assetPath` is below the assets folder, as in "sprites/Coin.svg". Each call makes a new texture.
    static TexturePtr FromSvg(std::string assetPath, TextureOptions options = {});
    /// `colorAt` is given the texture coordinates of each pixel's centre.
    static TexturePtr FromFunction(int width, int height, std::function<Color(Vec2 uv)> colorAt,
                                   TextureOptions options = {});
    /// A square that is filled piece by piece with `AddPatch`. It has no pixels of its own and no mipmaps,
    /// and what no patch covers must not be shown.
    static TexturePtr Sheet(int side);

    Texture(std::function<Bitmap()> makePixels, TextureOptions textureOptions)
        : make(std::move(makePixels)), options(textureOptions) {}

    /// Throws `AssetError`, once, for a bad file; the texture is blank from then on.
    const Bitmap& Pixels() const;
    /// The next picture drawn shows it. Only the patch itself is sent to the graphics driver.
    void AddPatch(Patch patch) { patches.push_back(std::move(patch)); }

    bool IsDecoded() const { return !make; }
    const TextureOptions& Options() const { return options; }
    /// 0 unless it is a sheet.
    int SheetSide() const { return sheetSide; }
    const std::vector<Patch>& Patches() const { return patches; }

private:
    mutable std::function<Bitmap()> make;
    mutable Bitmap pixels;
    TextureOptions options;
    int sheetSide = 0;
    std::vector<Patch> patches;
};
