#pragma once

#include "platform/render/shapes/Model.h"

class JsonNode;

/// One of the things that stand on the shores around the map, about two units tall, in the colours that
/// its asset node gives: {"kind": "pine", "colors": [...]}.
Model BuildSceneryProp(const JsonNode& prop);
