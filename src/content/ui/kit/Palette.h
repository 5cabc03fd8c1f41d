#pragma once

#include "platform/math/Color.h"

/// The interface's colours. Cards, buttons, ribbons and bars are white sprites tinted with these.
namespace Ui::Palette {

inline constexpr Color Ink = Color::Hex(0x1D1A3A);    ///< Outlines, and plain text on a light card.
inline constexpr Color Night = Color::Hex(0x37336B);  ///< The inside of counters and bars.
inline constexpr Color Cream = Color::Hex(0xFFF4DC);  ///< A dialog's card.
inline constexpr Color Sand = Color::Hex(0xF0DBB0);   ///< A well in that card.
inline constexpr Color Backdrop = Color::Hex(0x14112E, 0.74f);

inline constexpr Color Green = Color::Hex(0x68E83E);   ///< Go on, buy.
inline constexpr Color Purple = Color::Hex(0xB46CFF);  ///< Costs an advertisement.
inline constexpr Color Red = Color::Hex(0xFF4F64);     ///< Close, danger, health.
inline constexpr Color Gold = Color::Hex(0xFFD23A);    ///< Money, rewards.
inline constexpr Color Cyan = Color::Hex(0x4FE3FF);    ///< Experience.
inline constexpr Color Blue = Color::Hex(0x4FABFF);
inline constexpr Color Orange = Color::Hex(0xFFA238);
inline constexpr Color Grey = Color::Hex(0xC4C2D6);

}  // namespace Ui::Palette
