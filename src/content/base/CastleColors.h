#pragma once

#include <cstdint>

/// The defenders' colours, as 0xRRGGBB. They are blue so that no enemy is mistaken for them.
namespace CastleColors {

inline constexpr std::uint32_t Blue = 0x2F7DF0;
inline constexpr std::uint32_t DeepBlue = 0x1F4FB8;
inline constexpr std::uint32_t PaleWood = 0xE6B36B;

}  // namespace CastleColors
