#pragma once

#include <cstdint>
#include <string_view>

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

/// The named ones of the 32 layers.
namespace Layers {

inline constexpr int Default = 0;
inline constexpr int TransparentFx = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int Ui = 5;
inline constexpr int Ground = 6;
inline constexpr int Debris = 7;  ///< Ragdolls and fragments: they land on the ground and touch nothing else.

inline constexpr LayerMask All = ~LayerMask{0};

/// −1 for an unknown name.
int FromName(std::string_view name);

/// Layer numbers wrap at 32, so −1 selects the last bit.
constexpr LayerMask Mask(int layer) {
    return LayerMask{1} << (layer & 31);
}

}  // namespace Layers
