#pragma once

#include "platform/render/shapes/Model.h"

/// The goblins' barrel and its parts. Each is centred on the origin, with Y as the barrel's axis.
namespace BarrelModel {

inline constexpr float Radius = 0.575f;  ///< At the belly.
inline constexpr float EndRadius = 0.45f;
inline constexpr float HalfLength = 0.68f;
inline constexpr int Staves = 10;

/// Staves, hoops and lids.
Model Cask();
/// A cask with goblins peering out of it.
Model Whole();
/// Bulges toward +Z.
Model Stave();
Model Lid();

}  // namespace BarrelModel
