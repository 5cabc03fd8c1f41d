#pragma once

#include <functional>

#include "platform/render/shapes/Model.h"

class JsonNode;

/// What builds one of the things that stand on the shores around the map, about two units tall, in the
/// colours that its asset node gives: {"kind": "pine", "colors": [...]}. Throws `AssetError`, naming the
/// key, for an unknown kind or key, or without its two or three colours.
std::function<Model()> ReadSceneryProp(const JsonNode& prop);
