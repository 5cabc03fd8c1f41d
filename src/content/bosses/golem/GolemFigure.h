#pragma once

#include <cstdint>

#include "content/figures/Humanoid.h"

/// A walking heap of mossy boulders with a molten heart, and a flower on its head.
namespace GolemFigure {

inline constexpr Humanoid Body{.legLength = 0.7f,
                               .legRadius = 0.3f,
                               .torso = {0.72f, 0.88f, 0.66f},
                               .chest = 1.3f,
                               .headRadii = {0.56f, 0.47f, 0.5f},
                               .stoop = 0.45f,
                               .armLength = 1,
                               .armRadius = 0.3f};
inline constexpr std::uint32_t DarkClay = 0x8A5A48;
inline constexpr std::uint32_t Clay = 0xE2B88C;
inline constexpr std::uint32_t Magma = 0xFF7A1A;

FigureDesign Design();

}  // namespace GolemFigure
