#pragma once

#include "platform/render/Texture.h"

class DrawList;

/// Submits a triangle without area in the `part`th of the common kinds of material that the list's camera
/// shows. Drawing the list shows nothing, but makes the driver compile what that kind needs. Returns false,
/// and submits nothing, once `part` is past the last kind.
bool AddRehearsal(DrawList& list, const TexturePtr& effectTexture, int part);
