#pragma once

#include <type_traits>
#include <vector>

#include "foundation/enums/EnumExt.h"
#include "platform/render/Material.h"
#include "platform/scene/Templates.h"
#include "platform/storage/JsonNode.h"

// What assets hold beyond plain values. Bad data is an `AssetError` that names the file and key.

/// An enumerator by its name.
template <Varnook::NamedEnum Enum>
Enum ReadEnum(const JsonNode& node) {
    const std::string name = node.String();
    const auto value = Varnook::EnumExt::TryParse<Enum>(name);
    if (!value) node.Fail("has the unknown value \"" + name + '"');
    return *value;
}

/// A template by its name, which is looked up only when it is used. None when the key is absent.
inline Template ReadTemplate(const JsonNode& node) {
    return {node.String("")};
}

/// "#RRGGBB", or an object with "color" and any of "name", "emission", "glossiness", "metallic", "unlit",
/// "vertexColors", "detail": "mottled" and "detailScale". A colour with alpha below 1 is blended.
MaterialPtr ReadMaterial(const JsonNode& node);

/// Every item through `read`; none when the key is absent.
template <class Read>
auto ReadEach(const JsonNode& node, Read read) {
    std::vector<std::invoke_result_t<Read, const JsonNode&>> items;
    for (const JsonNode& item : node.ItemsOrNone()) items.push_back(read(item));
    return items;
}

inline std::vector<MaterialPtr> ReadMaterials(const JsonNode& node) {
    return ReadEach(node, ReadMaterial);
}
