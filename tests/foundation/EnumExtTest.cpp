/*
 * Pins how the enumeration helpers list values, convert them to and from names, describe them and
 * draw them at random, using one enumeration with gaps and one without values.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/Errors.h"
#include "foundation/enums/EnumExt.h"
#include "foundation/levels/LevelFunnelData.h"
#include "platform/core/Random.h"

using namespace Varnook;

namespace {

// Saw is 0 and Plane follows Axe as -1, so numeric order differs from the order written here;
// Values is expected in numeric order.
NAMED_ENUM(Tool, Saw, Drill = 5, Axe = -2, Plane);
ENUM_DESCRIPTIONS(Tool, {Drill, "POWER DRILL"});
NAMED_ENUM(Nothing, );

TEST(EnumExt, NamesFollowExplicitValuesAndGaps) {
    EXPECT_THAT(EnumExt::Values<Tool>(),
                testing::ElementsAre(Tool::Axe, Tool::Plane, Tool::Saw, Tool::Drill));
    EXPECT_EQ(EnumExt::ToString(Tool::Plane), "Plane");
    // The value 3 lies in a gap and has no name, so ToString falls back to its digits.
    EXPECT_EQ(EnumExt::ToString(Tool{3}), "3");
    EXPECT_EQ(EnumExt::Parse<Tool>("Drill"), Tool::Drill);
    EXPECT_FALSE(EnumExt::TryParse<Tool>("drill"));
    EXPECT_THROW(EnumExt::Parse<Tool>("Hammer"), ArgumentError);
}

TEST(EnumExt, DescriptionFallsBackToTheNameButNeverToTheNumber) {
    EXPECT_EQ(EnumExt::ToDescription(Tool::Drill), "POWER DRILL");
    EXPECT_EQ(EnumExt::ToDescription(Tool::Saw), "Saw");
    EXPECT_EQ(EnumExt::ToDescription(LevelType::FinalGiant), "GiantLevel");
    EXPECT_THROW(EnumExt::ToDescription(Tool{3}), NullReferenceError);
}

TEST(EnumExt, RandomValuesCoverTheDefinedOnesOnly) {
    Random::SeedSource(1);
    std::set<Tool> drawn;
    for (int draw = 0; draw < 100; ++draw) drawn.insert(EnumExt::RandomEnumValue<Tool>());
    // A std::set is ordered by value, which matches the order of Values, so this comparison also
    // proves that no undefined value was drawn.
    EXPECT_THAT(drawn, testing::ElementsAreArray(EnumExt::Values<Tool>()));
    EXPECT_THROW(EnumExt::RandomEnumValue<Nothing>(), IndexError);
}

}  // namespace
