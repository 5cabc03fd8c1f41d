#pragma once

#include <array>

#include "platform/render/Mesh.h"
#include "platform/render/shapes/Model.h"

/// How far the ground stands above the road. Any more, and a sunken piece would not go under.
inline constexpr float GroundLift = 0.085f;
inline constexpr float SeaLevel = 0.15f;

/// What stands beside one side of a tile at rest. A neighbour hides the part of that side that lies below
/// its own edge.
enum class Neighbour { Open, Road, Ground };
/// Beside +X, +Z, −X and −Z.
using Neighbours = std::array<Neighbour, 4>;
inline constexpr Neighbours OpenAllRound{};

// One unit square, with the origin on the road's surface.
MeshPtr RoadTileMesh();
/// Slot 0 is the top and slot 1 the sides. Neighbours differ in `shaded`, for a faint chequer.
MeshPtr GroundTileMesh(bool shaded);
/// Foam that fades out over the water from a tile's +Z side.
MeshPtr ShoreMesh();

/// The models of those meshes, without what `beside` hides.
Model RoadTile(const Neighbours& beside);
Model GroundTile(bool shaded, const Neighbours& beside);
