/*
 * Runs the game on a copy of its assets in which three sound recipes are spoiled, and checks that
 * play goes on while the log names the damage. A table pairs each spoiled text with a piece of the
 * complaint expected for it. The fixture writes the current text over all three recipes and puts
 * the copy in place before a test launches the game. The tests then buy, throw and collect as a
 * player would, and compare the errors logged up to that point.
 */
#include <filesystem>
#include <fstream>

#include "flow/launcher/ShootManager.h"
#include "flow/money/MoneyFlyManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/hub/SavedUpgrade.h"
#include "framework/saves/PrefManager.h"
#include "platform/storage/Assets.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;

namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A recipe spoiled in one way, and what the log must say of it.
struct Spoiling {
    std::string name;
    std::string text;
    std::string complaint;
};

// GoogleTest prints a parameter through this overload, so a failure shows the short name and not a
// text that may be two megabytes long.
void PrintTo(const Spoiling& spoiling, std::ostream* out) {
    *out << spoiling.name;
}

// The 5000 opening brackets are all closed again: the JSON is well formed, so the depth must be
// reported and not a syntax error.
std::string NestedTooDeep() {
    return R"({"layer": "world", "level": 0.5, "priority": 5, "parts": )" + std::string(5000, '[') +
           std::string(5000, ']') + "}";
}

std::vector<Spoiling> Spoilings() {
    // Left open after a comma, so an entry adds its remaining keys and the closing brace. The
    // entry that spoils `level` itself spells out the whole object instead.
    const std::string head = R"({"layer": "world", "level": 0.5, "priority": 5, )";
    // CutShort's complaint, ".json", is already part of the file name searched for, so that case
    // asks just that the file be named. In the last entry, 2 << 20 puts 2,097,152 blanks before
    // the closing brace: valid JSON, wrong by its size alone.
    return {
        {"CutShort", head + R"("parts": [{"wave": "sine", "len)", ".json"},
        {"WithoutParts", head + R"("parts": []})", "\"parts\" must hold 1 to 64 items"},
        {"NestedTooDeep", NestedTooDeep(), "nested too deeply"},
        {"RepeatedForever", head + R"("parts": [{"length": 0.2, "repeat": {"count": 2000000000}}]})",
         "\"parts[0].repeat.count\" must lie between 1 and 100"},
        {"PitchPastHearing", head + R"("parts": [{"pitch": [440, 1e300], "length": 0.2}]})",
         "\"parts[0].pitch[1]\" must lie between"},
        {"SustainedPastAnyClip", head + R"("sustain": [0.1, 1e9], "parts": [{"length": 0.2}]})",
         "\"sustain[1]\" must lie between 0 and 10"},
        {"HeldForAnHour",
         head + R"("sustain": [0.05, 0.15], "sustainLimit": 3600, "parts": [{"length": 0.2}]})",
         "\"sustainLimit\" must lie between 0 and 30"},
        {"LouderThanFull", R"({"layer": "world", "level": 1e6, "priority": 5, "parts": [{"length": 0.2}]})",
         "\"level\" must lie between 0 and 1"},
        {"MisspeltPartKey", head + R"("parts": [{"length": 0.2, "decy": 0.1}]})",
         "\"parts[0].decy\" is an unknown key"},
        {"MisspeltKeyBesideTheParts", head + R"("climb": true, "parts": [{"length": 0.2}]})",
         "\"climb\" is an unknown key"},
        {"LargerThanAnyAsset", head + R"("parts": [{"length": 0.2}])" + std::string(2 << 20, ' ') + "}",
         "larger than any asset"},
    };
}

/// The real game on a copy of the assets whose sounds of a throw, a purchase and an experience orb are
/// spoiled.
class BrokenRecipeTest : public GameTest, public testing::WithParamInterface<Spoiling> {
protected:
    static constexpr std::array Spoiled{"Throw", "Purchase", "ExperienceOrb"};

    BrokenRecipeTest() {
        fs::copy(Assets::PathOf(""), copy.Path(), fs::copy_options::recursive);
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the override below takes effect.
        for (const char* name : Spoiled)
            std::ofstream(copy.Path() / "audio" / (std::string(name) + ".json")) << GetParam().text;
        spoiledAssets.emplace(copy.Path());
    }

    /// Each spoiled sound is named once, with the reason, however often it was asked for.
    void ExpectOneComplaintEach() {
        // Three errors in all and a match for each of the three names leave no room for a repeat
        // or for an unrelated error.
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), Spoiled.size()) << testing::PrintToString(errors);
        for (const char* name : Spoiled) {
            EXPECT_THAT(errors, testing::Contains(AllOf(HasSubstr("audio/" + std::string(name) + ".json"),
                                                        HasSubstr(GetParam().complaint))));
        }
    }

    // Declared before the override, and so destroyed after it: the override never outlives the
    // folder it points to.
    TemporaryFolder copy;
    std::optional<Assets::FolderOverride> spoiledAssets;
};

TEST_P(BrokenRecipeTest, APurchaseIsWholeAndKept) {
    PrefManager::SetMoney(500);
    Launch();
    Tap("RangeCard");
    Tap("RangeCard");
    // Two taps raise the level to 3 and cost 50 + 65 = 115, which leaves 385 of the 500.
    EXPECT_EQ(SavedUpgrade(UpgradeType::Range)->level, 3);
    EXPECT_EQ(PrefManager::GetMoney(), 500 - 50 - 65);
    ExpectOneComplaintEach();

    Relaunch();
    EXPECT_EQ(SavedUpgrade(UpgradeType::Range)->level, 3);
    EXPECT_EQ(PrefManager::GetMoney(), 500 - 50 - 65);
}

TEST_P(BrokenRecipeTest, TheSpearFliesAndAnOrbIsCollected) {
    StartEmptyWave();
    int throws = 0;
    int orbs = 0;
    ActionManager::OnFireArrow.Attach([&] { ++throws; });
    ActionManager::OnExperienceCollect.Attach([&] { ++orbs; });
    const float restZ = ActionManager::SpearTransform()->Position().z;
    // The second round asks for a throw's sound again, so a complaint made per request would show
    // up as a surplus error.
    for (int round = 0; round < 2; ++round) {
        Throw();
        RunSeconds(0.3f);
        EXPECT_GT(ActionManager::SpearTransform()->Position().z, restZ + 5) << "throw " << round;
        RunSeconds(2);
    }
    EXPECT_EQ(throws, 2);

    const Ref<Transform> enemy = SceneObject::Create("Enemy").GetTransform();
    MoneyFlyManager::Instance()->ExperienceFly(enemy, 25, 0.3f);
    RunSeconds(1.5f);
    EXPECT_EQ(orbs, 1);
    // Nothing was bought here, yet the purchase recipe must be complained of too: the report does
    // not wait for a purchase.
    ExpectOneComplaintEach();
}

INSTANTIATE_TEST_SUITE_P(EachWay, BrokenRecipeTest, testing::ValuesIn(Spoilings()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
