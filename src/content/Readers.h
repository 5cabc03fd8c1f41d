#pragma once

#include <span>
#include <string_view>

#include "platform/storage/JsonNode.h"

/// What the readers of the enemies' and skills' files share, beside `JsonNode`'s own.
namespace Readers {

/// `[from, to]`, each within least..most, and `from` not above `to`.
Vec2 Range(const JsonNode& node, double least, double most);

/// `node` itself, once each of its keys is found among `shared` or `own`: a file holds the keys that every
/// file of its kind has, and those of its own kind. Throws `AssetError` naming the first other key.
JsonNode Only(const JsonNode& node, std::span<const std::string_view> shared,
              std::span<const std::string_view> own);

}  // namespace Readers
