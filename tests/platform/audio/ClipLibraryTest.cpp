/*
 * Checks how ClipLibrary makes clips from recipes, hands them out by name, refuses them and keeps
 * those of different assets folders apart. Each test writes recipes to a temporary folder that
 * serves as the assets, then asks for clips and reads the captured log. Get waits for a clip still
 * being made, but no longer than the patience set, and null means that there is nothing to play.
 */
#include <filesystem>
#include <fstream>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/MessageLog.h"
#include "platform/storage/Assets.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Assets of nothing but the recipes a test writes.
class ClipLibraryTest : public testing::Test {
protected:
    ClipLibraryTest() { std::filesystem::create_directory(folder.Path() / "audio"); }
    // The patience is shared between tests, so it is put back here even when a failed assertion
    // ends a test early.
    ~ClipLibraryTest() override { ClipLibrary::SetPatience(TestPatience); }

    void Write(const std::string& name, const std::string& recipe) {
        // The stream is a temporary, closed at the end of this statement, so the recipe is
        // complete on disk before a test asks for it.
        std::ofstream(folder.Path() / "audio" / (name + ".json")) << recipe;
    }

    // Comes before the override, which needs its path and, as members are destroyed in reverse,
    // ends before the folder does.
    TemporaryFolder folder;
    const Assets::FolderOverride assets{folder.Path()};
    MessageLog::Capture log;
};

TEST_F(ClipLibraryTest, AClipThatCannotBeMadeIsSilentAndToldOnceWhateverAsksForIt) {
    Write("CutShort", R"({"parts": [{"length": 0.)");
    Write("Hostile", R"({"parts": [{"length": 0.2, "repeat": {"count": 1e9}}]})");
    Write("Sound", R"({"parts": [{"length": 0.2}]})");
    const std::vector<std::string> names{"CutShort", "Hostile", "Missing", "Sound"};

    ClipLibrary::Prepare(names);
    for (int round = 0; round < 3; ++round) {
        for (const std::string& name : names) {
            // Get goes first because it waits; TryGet can give null for a clip still being made.
            EXPECT_EQ(ClipLibrary::Get(name) != nullptr, name == "Sound") << name;
            EXPECT_EQ(ClipLibrary::TryGet(name) != nullptr, name == "Sound") << name;
        }
        ClipLibrary::Prepare(names);
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("assets/audio/CutShort.json: parse error"),
                                        HasSubstr("assets/audio/Hostile.json: \"parts[0].repeat.count\""),
                                        HasSubstr("assets/audio/Missing.json is missing")));

    ClipLibrary::Refuse("Sound", "its level is wrong");
    // A clip already refused keeps its first reason, so the log grows from three errors to four,
    // not five.
    ClipLibrary::Refuse("Sound", "its level is still wrong");
    EXPECT_FALSE(ClipLibrary::Get("Sound"));
    EXPECT_THAT(log.errors.back(), HasSubstr("its level is wrong"));
    EXPECT_EQ(log.errors.size(), 4u);
}

TEST_F(ClipLibraryTest, AClipStillBeingMadeHoldsTheCallerNoLongerThanItsPatience) {
    // About a second of making: eight partials of sixteen long parts.
    std::string part =
        R"({"length": 9.9, "decay": 10, "partials": [[1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1],
                                                          [7, 1], [8, 1]]})";
    std::string parts = part;
    for (int count = 1; count < 16; ++count) parts += ", " + part;
    Write("Slow", R"({"parts": [)" + parts + "]}");

    ClipLibrary::SetPatience(std::chrono::milliseconds(0));
    // Running out of patience is no failure: nothing is logged, and the later Get still receives
    // the clip.
    EXPECT_FALSE(ClipLibrary::Get("Slow"));
    EXPECT_FALSE(ClipLibrary::TryGet("Slow"));
    ClipLibrary::SetPatience(TestPatience);
    const auto clip = ClipLibrary::Get("Slow");
    ASSERT_TRUE(clip);
    // The parts sound together, so the length is that of one, not of sixteen in a row.
    EXPECT_NEAR(clip->Length(), 9.9f, 0.01f);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ClipLibraryTest, AnotherAssetsFolderHasItsOwnClips) {
    Write("Sound", R"({"parts": [{"length": 0.2}]})");
    ASSERT_TRUE(ClipLibrary::Get("Sound"));
    TemporaryFolder other;
    std::filesystem::create_directory(other.Path() / "audio");
    std::ofstream(other.Path() / "audio" / "Sound.json") << R"({"parts": [{"length": 0.5}]})";
    {
        const Assets::FolderOverride otherAssets(other.Path());
        ASSERT_TRUE(ClipLibrary::Get("Sound"));
        EXPECT_NEAR(ClipLibrary::Get("Sound")->Length(), 0.5f, 0.01f);
    }
    // The override has ended, and the same name must lead back to the first folder's clip.
    EXPECT_NEAR(ClipLibrary::Get("Sound")->Length(), 0.2f, 0.01f);
}

}  // namespace
