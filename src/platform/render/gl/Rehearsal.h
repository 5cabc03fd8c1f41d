#pragma once

#include "platform/render/Texture.h"

class DrawList;

/// Submits a triangle without area in each common kind of material. Drawing the list shows nothing, but
/// makes the driver compile what those kinds need.
void AddRehearsal(DrawList& list, const TexturePtr& effectTexture);
