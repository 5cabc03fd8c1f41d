/*
 * Checks the skill offers drawn from a save and the fixed links between enumeration values, strike
 * sources, printed names and saved numbers. SaveWith builds the pool that GetOfferSkills draws
 * from, and a table of cases bounds what may come out. PastTheLast supplies a number outside an
 * enumeration for the tests of defaults and printing.
 */
#include <map>
#include <set>

#include <gtest/gtest-spi.h>

#include "foundation/enums/EnumExt.h"
#include "framework/game/VarnEnum.h"
#include "framework/types/EventMessageType.h"
#include "support/EngineTest.h"

namespace {

using namespace Varnook;
using VarnEnumTest = EngineTest;

// Skill numbers run from 0, and those below the purchased count are owned: SaveWith(13, 2) owns
// skills 0 and 1.
ChapterData SaveWith(int records, int purchased) {
    ChapterData save;
    for (int i = 0; i < records; ++i) {
        save.chapterSkills.push_back(
            std::make_shared<SkillData>(SkillData{.skillType = SkillType{i}, .isPurchased = i < purchased}));
    }
    return save;
}

TEST_F(VarnEnumTest, OffersKeepToTheFreeSlotsAndShrinkWhenThePoolRunsDry) {
    struct Case {
        int records, purchased, freeSlots, asked;
        int offered, leastNew, mostNew;
    };
    // In the second row two of 13 skills are owned and one slot is free, so three offers must be
    // the two owned plus one new. In the fifth nothing is owned, so five free slots cut six asked
    // to five.
    const Case cases[] = {
        {13, 0, 4, 3, 3, 3, 3}, {13, 2, 1, 3, 3, 1, 1}, {13, 5, 0, 3, 3, 0, 0}, {13, 3, 2, 3, 3, 1, 2},
        {12, 0, 5, 6, 5, 5, 5}, {12, 2, 0, 3, 2, 0, 0}, {3, 3, 2, 3, 3, 0, 0},  {0, 0, 5, 3, 0, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        const ChapterData save = SaveWith(test.records, test.purchased);
        // Repeated because the mix may vary: the fourth row accepts one or two new skills.
        for (int draw = 0; draw < 50; ++draw) {
            const auto offers = VarnEnum::GetOfferSkills(save, test.freeSlots, test.asked).value();
            ASSERT_EQ(offers.size(), test.offered);
            ASSERT_EQ(std::set(offers.begin(), offers.end()).size(), offers.size());
            ASSERT_THAT(offers, testing::IsSubsetOf(save.chapterSkills)) << "the shared records, not copies";
            const auto fresh = std::ranges::count(offers, false, &SkillData::isPurchased);
            ASSERT_THAT(fresh, testing::AllOf(testing::Ge(test.leastNew), testing::Le(test.mostNew)));
        }
    }
    // Asking for none gives no value, whereas an empty pool gives a value holding an empty list.
    EXPECT_FALSE(VarnEnum::GetOfferSkills(SaveWith(13, 0), 5, 0));
}

// A kind without a row strikes as a giant, which is only right for a number that names no kind.
TEST_F(VarnEnumTest, EveryKindOfEnemyHasAStrikeSourceOfItsOwn) {
    std::map<EventMessageType, EnemyType> kindOfSource;
    for (const EnemyType kind : EnumExt::Values<EnemyType>()) {
        // emplace leaves an existing entry alone and returns it, so on a clash the message can
        // name the earlier kind too.
        const auto [first, isNew] = kindOfSource.emplace(VarnEnum::GetInteractedType(kind), kind);
        EXPECT_TRUE(isNew)
            << EnumExt::ToString(kind)
            << " has no row of its own in StrikeSources (framework/game/VarnEnum.cpp): it strikes as "
            << EnumExt::ToString(first->second);
    }
}

// Relies on Values ending with the highest number; otherwise the result could name a real kind.
template <class Enum>
Enum PastTheLast() {
    return Enum{static_cast<int>(EnumExt::Values<Enum>().back()) + 1};
}

TEST_F(VarnEnumTest, ANumberThatNamesNoKindGetsTheTablesDefault) {
    EXPECT_EQ(VarnEnum::GetInteractedType(PastTheLast<EnemyType>()), EventMessageType::giant_enemy);
    EXPECT_EQ(VarnEnum::GetCooldownCallback(PastTheLast<SkillType>()), SkillCallbackType::ManuallyCallback);
}

TEST_F(VarnEnumTest, AFailureNamesTheValuesOfTheGamesEnumerations) {
    EXPECT_EQ(testing::PrintToString(EnemyType::MoleBoss), "MoleBoss");
    // The number equals the size because the kinds are expected to count up from 0 without gaps.
    EXPECT_EQ(testing::PrintToString(PastTheLast<EnemyType>()),
              std::to_string(EnumExt::Values<EnemyType>().size()));
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(EventMessageType::dynamite, EventMessageType::money), "dynamite");
}

TEST_F(VarnEnumTest, TheNumbersThatSavesHoldStayAsTheyAre) {
    // The whole list must match, so adding, removing or renumbering a value fails here.
    EXPECT_THAT(
        EnumExt::Values<UpgradeType>(),
        testing::ElementsAre(UpgradeType{0}, UpgradeType{2}, UpgradeType{3}, UpgradeType{4}, UpgradeType{5}));
    EXPECT_EQ(EnumExt::ToDescription(SkillType{7}), "POISONOUS");
    EXPECT_EQ(EnumExt::ToDescription(SkillType{12}), "COOLDOWN");
}

}  // namespace
