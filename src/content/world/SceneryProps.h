#pragma once

#include <functional>

#include "platform/render/shapes/Model.h"

class JsonNode;

/// One of the things that stand on the shores around the map, about two units tall, in the colours that
/// its asset node gives: {"kind": "pine", "colors": [...]}.
Model BuildSceneryProp(const JsonNode& prop);
/// What builds the prop, once its node is found to be one: throws `AssetError`, naming the key, for an
/// unknown kind or key, or without its two or three colours.
std::function<Model()> ReadSceneryProp(const JsonNode& prop);
