/*
 * Builds a map as JSON text and parses it, so that a test can draw one in code.
 */
#include "support/MapDrawing.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "content/world/MapLayout.h"

JsonNode MapDrawing(const std::vector<std::string>& changes) {
    std::vector<std::string> rows(MapLayout::Rows, ".v.v.v.");
    rows[0] = ".g.G.g.";
    rows[1] = "ovovovo";
    rows[2] = "Pv$v$vP";
    // There must be no more changes than rows from 10 to the last.
    std::ranges::copy(changes, rows.begin() + 10);
    return JsonNode::Parse(fmt::format("{{\"map\": [\"{}\"]}}", fmt::join(rows, "\", \"")),
                           "Test.json")["map"];
}
