#include <fmt/ranges.h>

#include "content/world/MapLayout.h"
#include "platform/core/Errors.h"
#include "support/EngineTest.h"

namespace {

/// Three straight roads, with `changes` drawn over them from row 10 down.
JsonNode Drawing(const std::vector<std::string>& changes) {
    std::vector<std::string> rows(MapLayout::Rows, ".v.v.v.");
    rows[0] = ".g.G.g.";
    rows[1] = "ovovovo";
    rows[2] = "Pv$v$vP";
    std::ranges::copy(changes, rows.begin() + 10);
    return JsonNode::Parse(fmt::format("{{\"map\": [\"{}\"]}}", fmt::join(rows, "\", \"")),
                           "Test.json")["map"];
}

TEST(MapLayoutTest, AForkLeadsEveryWayButBack) {
    const MapLayout layout(Drawing({".>>+>v.", ".v<+.v."}));
    using Cell = MapLayout::Cell;
    EXPECT_THAT(layout.Successors({10, 3}), testing::UnorderedElementsAre(Cell{10, 4}, Cell{11, 3}));
    EXPECT_THAT(layout.Predecessors({10, 3}), testing::UnorderedElementsAre(Cell{10, 2}, Cell{9, 3}));
}

TEST(MapLayoutTest, ABadDrawingIsRefusedWithItsFileAndRow) {
    const std::pair<std::string, std::string> cases[] = {
        {".<.v.v.", "misses the base"},   {".><v.v.", "misses the base"}, {"vv.v.v.", "no gate leads to"},
        {".v?v.v.", "unknown character"}, {".v.v.v", "7 characters"},     {".v.G.v.", "first row"}};
    for (const auto& [row, problem] : cases) {
        using testing::HasSubstr;
        EXPECT_THAT([&] { MapLayout{Drawing({row})}; },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(HasSubstr("Test.json"), HasSubstr("map[10]"), HasSubstr(problem))))
            << row;
    }
}

}  // namespace
