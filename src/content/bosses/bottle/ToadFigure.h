#pragma once

#include <cstdint>

#include "content/figures/Humanoid.h"

/// The bottle thrower: a stout toad in an apron, who carries its still on its back.
namespace ToadFigure {

inline constexpr Humanoid Body{.legLength = 0.45f,
                               .legRadius = 0.18f,
                               .torso = {0.85f, 0.72f, 0.72f},
                               .chest = 0.85f,
                               .headRadii = {0.92f, 0.48f, 0.68f},
                               .stoop = 0.15f,
                               .armLength = 0.8f,
                               .armRadius = 0.15f};
inline constexpr std::uint32_t DeepPotion = 0xC01FD6;
inline constexpr std::uint32_t Potion = 0xFF6BE0;

FigureDesign Design();
/// A corked flask of potion, whose bulb is the unit ball.
Model Flask();

}  // namespace ToadFigure
