/*
 * Turns SVG files into RGBA pixels, writes pixels out as PNG, and copies one picture into another.
 * Loading converts an SDL surface into the bitmap's own memory. Saving wraps that memory in a
 * surface, encodes it into a string through a stream of callbacks, and only then hands the bytes
 * to OutputFile.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/math/Math.h"
#include "platform/storage/OutputFile.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Rasterise(const std::filesystem::path& file, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"),
                                                                    SDL_RWclose);
    // A file that cannot be opened leaves the surface null too, so it ends in the same AssetError
    // as one that cannot be parsed.
    Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : nullptr, SDL_FreeSurface);
    if (!surface) throw AssetError(fmt::format("{}: {}", file.string(), SDL_GetError()));
    return surface;
}

/// A stream that only gathers what is written to it, in `bytes`.
SDL_RWops GatheringStream(std::string& bytes) {
    SDL_RWops stream{};
    stream.type = SDL_RWOPS_UNKNOWN;
    stream.hidden.unknown.data1 = &bytes;
    stream.size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL counts whole items here, not bytes; a smaller number would mean a failed write.
        return count;
    };
    stream.close = [](SDL_RWops*) { return 0; };
    return stream;
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Adding a half rounds to the nearest step: 0.5 gives 128, and 1 gives 255.5, which is cut to
    // 255.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Bitmap Bitmap::LoadSvg(const std::filesystem::path& file, int width) {
    const Surface surface = Rasterise(file, width);
    Bitmap bitmap(surface->w, surface->h);
    // RGBA32 names the byte order in memory, whatever the platform's endianness, and so matches
    // the layout of Pixel.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, so freeing it leaves the bitmap intact.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                           8 * sizeof(Pixel), width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Encoded in memory first: the library's own file stream never tells of a write that failed as it closed.
    std::string png;
    SDL_RWops stream = GatheringStream(png);
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        throw std::runtime_error(
            fmt::format("The picture for {} could not be made: {}", file.string(), SDL_GetError()));
    OutputFile::WriteWhole(file, png);
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    // Both ranges are clipped to this bitmap: a source 4 wide pasted at left -1 fills columns 0 to
    // 2 from its own columns 1 to 3.
    for (int y = std::max(0, top); y < std::min(height, top + source.height); ++y) {
        for (int x = std::max(0, left); x < std::min(width, left + source.width); ++x)
            At(x, y) = source.At(x - left, y - top);
    }
}
