/*
 * Holds compile-time colours, written as red, green and blue in hex with an optional alpha. They
 * are `inline`, so every file that includes them shares one definition.
 */
#pragma once

#include "platform/math/Color.h"

/// The colours that several effects share.
namespace ParticleColors {

inline constexpr Color White = Color::White();
inline constexpr Color Cream = Color::Hex(0xFFF6C8);
inline constexpr Color Yellow = Color::Hex(0xFFE135);
inline constexpr Color Gold = Color::Hex(0xFFC21F);
inline constexpr Color Orange = Color::Hex(0xFF8A1E);
inline constexpr Color Red = Color::Hex(0xF5402C);
inline constexpr Color Pink = Color::Hex(0xFF6FC8);
inline constexpr Color Violet = Color::Hex(0xA24BFF);
inline constexpr Color Blue = Color::Hex(0x2F8CFF);
inline constexpr Color Cyan = Color::Hex(0x4FE0FF);
inline constexpr Color Ice = Color::Hex(0xC8F3FF);
inline constexpr Color Green = Color::Hex(0x3FE06A);
inline constexpr Color Lime = Color::Hex(0xB4F53C);
inline constexpr Color Dust = Color::Hex(0xFFF0D6);
inline constexpr Color Earth = Color::Hex(0xB07A48);
inline constexpr Color Stone = Color::Hex(0xB9BFCC);
inline constexpr Color Ash = Color::Hex(0x8A8494);
inline constexpr Color Soot = Color::Hex(0x575063);
// The one colour here with an alpha of its own. `WithAlpha` replaces that alpha, so a caller who
// wants a darker mark passes the whole value, such as 0.9.
inline constexpr Color Scorch = Color::Hex(0x33262B, 0.6f);

}  // namespace ParticleColors
