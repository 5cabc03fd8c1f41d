#pragma once

#include "platform/render/Mesh.h"

/// How far the ground stands above the road. Any more, and a sunken piece would not go under.
inline constexpr float GroundLift = 0.085f;
inline constexpr float SeaLevel = 0.15f;

// One unit square, with the origin on the road's surface.
MeshPtr RoadTileMesh();
/// Slot 0 is the top and slot 1 the sides. Neighbours differ in `shaded`, for a faint chequer.
MeshPtr GroundTileMesh(bool shaded);
/// Foam that fades out over the water from a tile's +Z side.
MeshPtr ShoreMesh();
