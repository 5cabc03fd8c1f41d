#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math/Color.h"

/// 8-bit channels; the colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels are clamped to 0..1.
    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    /// Rasterises an SVG file that many pixels wide, or with 0 as wide as it declares. Throws `AssetError`.
    static Bitmap LoadSvg(const std::filesystem::path& file, int width = 0);
    /// Throws `std::runtime_error`, naming the file, when it could not be written whole.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Copies `source` with its top-left corner at (`left`, `top`); what does not fit is left out.
    void Paste(const Bitmap& source, int left, int top);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
