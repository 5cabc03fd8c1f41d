/*
 * Reads pairs and triples of bounded numbers and refuses unknown keys, with each failure raised on
 * the node at fault.
 */
#include "content/Readers.h"

#include <algorithm>

Vec2 Readers::Range(const JsonNode& node, double least, double most) {
    node.Within(2, 2);
    const Vec2 range{node[0].Within(least, most).Float(), node[1].Within(least, most).Float()};
    // Equal ends pass, so [2, 2] is a range of one value.
    if (range.x > range.y) node.Fail("must not end before it starts");
    return range;
}

Vec3 Readers::Vector(const JsonNode& node, double least, double most) {
    node.Within(3, 3);
    return {node[0].Within(least, most).Float(), node[1].Within(least, most).Float(),
            node[2].Within(least, most).Float()};
}

JsonNode Readers::Only(const JsonNode& node, std::span<const std::string_view> shared,
                       std::span<const std::string_view> own) {
    // Only looks for keys that should not be there; a missing key is left to whoever reads it.
    for (const auto& [key, member] : node.Members()) {
        if (std::ranges::find(shared, key) == shared.end() && std::ranges::find(own, key) == own.end())
            node[key].Fail("is an unknown key");
    }
    return node;
}
