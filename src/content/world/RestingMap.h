#pragma once

#include "content/world/MapLayout.h"
#include "platform/render/Mesh.h"

/// Every tile of the map where it comes to rest, in the map's space, without the sides that its neighbours
/// hide then, with the slots of `RestingMapSlot`. A software driver shades hidden faces in full, and those
/// were about a third of what the tiles cost.
MeshPtr RestingMapMesh(const MapLayout& layout);
/// A white square at sea level in each pond, for the water that shows through the map at rest. Null where
/// there is none.
MeshPtr PondWaterMesh(const MapLayout& layout);
