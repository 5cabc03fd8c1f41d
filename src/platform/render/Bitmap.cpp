#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/math/Math.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Rasterise(const std::filesystem::path& file, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"),
                                                                    SDL_RWclose);
    Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : nullptr, SDL_FreeSurface);
    if (!surface) throw AssetError(fmt::format("{}: {}", file.string(), SDL_GetError()));
    return surface;
}

}  // namespace

Pixel Pixel::From(Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Bitmap Bitmap::LoadSvg(const std::filesystem::path& file, int width) {
    const Surface surface = Rasterise(file, width);
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                           8 * sizeof(Pixel), width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("The picture could not be saved as {}.", file.string()));
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = std::max(0, top); y < std::min(height, top + source.height); ++y) {
        for (int x = std::max(0, left); x < std::min(width, left + source.width); ++x)
            At(x, y) = source.At(x - left, y - top);
    }
}
