/*
 * Builds small road maps from text drawings and checks which cells a fork leads to and is reached
 * from, and which error a malformed drawing raises.
 */
#include "content/world/MapLayout.h"
#include "platform/core/Errors.h"
#include "support/EngineTest.h"
#include "support/MapDrawing.h"

namespace {

TEST(MapLayoutTest, AForkLeadsEveryWayButBack) {
    const MapLayout layout(MapDrawing({".>>+>v.", ".v<+.v."}));
    using Cell = MapLayout::Cell;
    // The first string is map row 10, so {10, 3} is its '+'. The '>' at {10, 2} points into the
    // fork, so that cell is a predecessor and not a way out.
    EXPECT_THAT(layout.Successors({10, 3}), testing::UnorderedElementsAre(Cell{10, 4}, Cell{11, 3}));
    EXPECT_THAT(layout.Predecessors({10, 3}), testing::UnorderedElementsAre(Cell{10, 2}, Cell{9, 3}));
}

TEST(MapLayoutTest, ABadDrawingIsRefusedWithItsFileAndRow) {
    const std::pair<std::string, std::string> cases[] = {
        {".<.v.v.", "misses the base"},   {".><v.v.", "misses the base"}, {"vv.v.v.", "no gate leads to"},
        {".v?v.v.", "unknown character"}, {".v.v.v", "7 characters"},     {".v.G.v.", "first row"}};
    for (const auto& [row, problem] : cases) {
        using testing::HasSubstr;
        EXPECT_THAT([&] { MapLayout{MapDrawing({row})}; },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(HasSubstr("Test.json"), HasSubstr("map[10]"), HasSubstr(problem))))
            << row;
    }
}

}  // namespace
