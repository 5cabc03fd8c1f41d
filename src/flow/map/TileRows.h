#pragma once

#include <vector>

#include "platform/scene/Transform.h"

/// The order in which a map's tiles move: rows of equal Z, nearest the base first, each shuffled.
std::vector<std::vector<Ref<Transform>>> ShuffledTileRows(std::vector<Ref<Transform>> tiles);
