/*
 * Holds a colour as four floats, with ways to make it from hexadecimal and arithmetic for blending
 * and tinting. The operators work channel by channel, alpha included, and clamp nothing, so sums
 * and differences can leave 0..1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Red, green, blue and alpha, each in 0..1, as shown on screen (sRGB).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Opaque by default, so `Color{}` equals `Black()` and not `Clear()`.
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Each channel is masked to 8 bits, so bits above the lowest 24 are ignored: 0xFF8000
        // gives 1, about 0.5, and 0.
        return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    // Fades alpha too; follow with `WithAlpha` to dim the colour alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares floats exactly, so computed colours that look alike may differ.
    bool operator==(const Color&) const = default;
};
