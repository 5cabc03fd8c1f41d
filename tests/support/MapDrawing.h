#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonNode.h"

/// A level's "map" of three straight roads, with `changes` drawn over them from row 10 down.
JsonNode MapDrawing(const std::vector<std::string>& changes);
