/*
 * Names the shared colours once, so that a value changed here changes in each model that uses the
 * name, and leaves alpha out, which callers add beside the colour, as the aiming line's dark edge
 * does with `Ink` at 0.6.
 */
#pragma once

#include <cstdint>

/// The colours that characters share, as 0xRRGGBB.
namespace Palette {

inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Ink = 0x211A2E;
inline constexpr std::uint32_t Mouth = 0x40122A;
inline constexpr std::uint32_t Tongue = 0xFF7F9F;
inline constexpr std::uint32_t Ivory = 0xFFF3D6;
inline constexpr std::uint32_t OldIvory = 0xD9BF8C;
inline constexpr std::uint32_t Steel = 0xDCE6F2;
inline constexpr std::uint32_t Iron = 0x7C89A6;
inline constexpr std::uint32_t DarkIron = 0x414963;
inline constexpr std::uint32_t Gold = 0xFFCB38;
inline constexpr std::uint32_t Bronze = 0xD98E24;
inline constexpr std::uint32_t Wood = 0xC4853F;
inline constexpr std::uint32_t DarkWood = 0x85512B;
inline constexpr std::uint32_t Leather = 0x5C3826;
inline constexpr std::uint32_t Crimson = 0xE82F3C;
inline constexpr std::uint32_t Shade = 0xBDB5C6;  ///< On skin: its own colour, in shadow.

}  // namespace Palette
