#pragma once

#include <span>
#include <string_view>

#include "platform/storage/JsonNode.h"

/// What the readers of the enemies' and skills' files share, beside `JsonNode`'s own.
namespace Readers {

/// Units from the middle of the road, and along it from the base: the field is 7 wide and 25 long, and a
/// place past these is off any map.
constexpr double FieldHalfWidth = 6;
constexpr double FieldLength = 40;
/// Units above the road that a prop or a skill's body may start from.
constexpr double HighestStart = 20;

/// `[from, to]`, each within least..most, and `from` not above `to`.
Vec2 Range(const JsonNode& node, double least, double most);
/// `[x, y, z]`, each within least..most.
Vec3 Vector(const JsonNode& node, double least, double most);

/// `node` itself, once each of its keys is found among `shared` or `own`: a file holds the keys that every
/// file of its kind has, and those of its own kind. Throws `AssetError` naming the first other key.
JsonNode Only(const JsonNode& node, std::span<const std::string_view> shared,
              std::span<const std::string_view> own);

}  // namespace Readers
