#pragma once

#include "platform/render/shapes/Model.h"

/// The wall that the launcher stands on, and the yard behind it. All in world coordinates.
namespace Rampart {

inline constexpr float HalfWidth = 7.7f;  ///< Wider than a tablet's view.
inline constexpr float FrontZ = 0.85f;
inline constexpr float BackZ = -1.6f;
inline constexpr float DeckY = 1.35f;
inline constexpr float YardY = 0.5f;
inline constexpr float YardBackZ = -6;
inline constexpr float FieldZ = 1.4f;  ///< Where the map begins.

inline constexpr float RailZ = -0.05f;  ///< Midway between the two rails.
inline constexpr float RailGauge = 0.7f;
inline constexpr float RailTopY = DeckY + 0.12f;

/// In shades of white, for the theme's material to colour.
Model Masonry();
/// The rails, banners and flagpoles.
Model Fittings();
/// Flies toward +X from the origin.
Model Pennant();
Vec3 PennantPosition(float side);
/// The ground on both sides of the wall, with the garrison's stores.
Model Yard();

}  // namespace Rampart
