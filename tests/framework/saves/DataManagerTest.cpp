/*
 * Exercises the record files of DataManager against a real folder: their JSON layout, the ways to
 * write and edit them, and the handling of damaged content. Records are read back through the same
 * object or compared as raw text. Two ways of reading are kept apart: ReadJson throws on damage,
 * while ReadSave moves the file aside, logs it and returns no value. Failures are produced with a
 * failing disk, hand-written broken files and a read-only asset folder.
 */
#include "framework/saves/DataManager.h"
#include "framework/saves/LegacyScrambler.h"
#include "framework/types/ExampleJSONData.h"
#include "framework/types/SkillData.h"
#include "framework/types/UpgradeData.h"
#include "platform/storage/Assets.h"
#include "platform/storage/DataFolder.h"
#include "support/EngineTest.h"
#include "support/StoredFiles.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Item = Varnook::ExampleJSONData;
using Items = std::vector<Item>;

class DataManagerTest : public EngineTest {
protected:
    // Joins the item names in file order, so one string shows both content and order. A file
    // without a value gives an empty string.
    std::string Names(const RecordFile& file) const {
        std::string names;
        for (const Item& item : data.ReadJson<Item>(file).value_or(Items())) names += item.itemName;
        return names;
    }
    std::filesystem::path PathOf(const char* name) const { return dataFolder.Path() / name; }

    DataManager data;
};

TEST_F(DataManagerTest, UpgradesAreStoredUnderTheirFieldNames) {
    const std::vector<UpgradeData> upgrades{{UpgradeType::Count, 1.1f, 50, 2, true}};
    ASSERT_TRUE(data.WriteJson(upgrades, WriteMode::Replace));
    EXPECT_EQ(ReadFile(PathOf("UpgradeData.json")), R"({
    "name": [
        {
            "type": 0,
            "value": 1.1,
            "cost": 50,
            "level": 2,
            "notSave": true
        }
    ]
})");
    EXPECT_EQ(data.ReadJson<UpgradeData>(), upgrades);
}

TEST_F(DataManagerTest, AChapterReplacesItsFileAndKeepsItsSkills) {
    const SkillData skill{SkillType::Fire, 2, 7.5f, 0.25f, 3, 4, true};
    data.WriteJson(ChapterData{1}, WriteMode::Replace, {"Chapter_2"});
    // The second write must leave one chapter, not two. The skill is held by pointer, so the check
    // below compares what it points to.
    data.WriteJson(ChapterData{5, {std::make_shared<SkillData>(skill)}}, WriteMode::Replace, {"Chapter_2"});

    const auto chapters = data.ReadSave<ChapterData>({"Chapter_2"}).value();
    ASSERT_EQ(chapters.size(), 1u);
    EXPECT_EQ(chapters[0].experienceLevel, 5);
    EXPECT_THAT(chapters[0].chapterSkills, ElementsAre(testing::Pointee(skill)));

    EXPECT_TRUE(data.DeleteJSONData<ChapterData>("Chapter_2"));
    // The first call has removed the file, so a repeat has nothing to delete and reports false.
    EXPECT_FALSE(data.DeleteJSONData<ChapterData>("Chapter_2"));
}

TEST_F(DataManagerTest, RecordsAreAppendedMergedUpdatedAndRemoved) {
    // The same steps run on a plain and a scrambled file, since editing must not depend on how the
    // text is stored.
    for (const RecordFile& file : {RecordFile{"plain"}, RecordFile{"scrambled", true}}) {
        EXPECT_FALSE(data.UpdateDataFromJson(Item{"a"}, Item{"b"}, file));
        // An existing but empty file reads like one without records: no value and no exception.
        WriteFile(dataFolder.Path() / (file.fileName + ".json"), "");
        EXPECT_FALSE(data.ReadJson<Item>(file));

        data.WriteJson(Items{{"a"}, {"b"}}, WriteMode::Append, file);
        data.WriteJson(Item{"a"}, WriteMode::Append, file);
        data.WriteJson(Item{"m"}, file);
        // The appends give "ab" and then "aba"; the write without a mode puts its record in front,
        // which makes "maba".
        EXPECT_EQ(Names(file), "maba");
        EXPECT_TRUE(data.ReadJson(Item{"b"}, file));
        EXPECT_FALSE(data.ReadJson(Item{"z"}, file));

        EXPECT_TRUE(data.UpdateDataFromJson(Item{"b"}, Item{"u"}, file));
        // An update does not edit in place: "b" leaves "maba" and its replacement goes to the end,
        // giving "maau".
        EXPECT_EQ(Names(file), "maau");
        EXPECT_EQ(data.RemoveFromJson(file, Items{{"z"}}), 0);
        // Every match goes, not just the first: two "a" and one "u" make three.
        EXPECT_EQ(data.RemoveAllFromJson(file, Items{{"a"}, {"u"}}), 3);
        EXPECT_EQ(Names(file), "m");
    }
}

TEST_F(DataManagerTest, AFailedWriteIsNoSuccessAndLeavesTheOldRecords) {
    data.WriteJson(Item{"old"}, WriteMode::Replace);
    // Lets one disk operation pass and fails the second, so the write breaks off partway. The old
    // file must survive that.
    DataFolder::Current().GetDisk().FailOperation(2);
    EXPECT_FALSE(data.WriteJson(Item{"new"}, WriteMode::Replace));
    EXPECT_THAT(ReadFile(PathOf("Varnook.ExampleJSONData.json")), HasSubstr("old"));
}

TEST_F(DataManagerTest, ADamagedSaveThrowsForHelpersAndIsSetAsideForTheGame) {
    // The cases are a cut-off text, a missing list, a null record, an unknown enum value, a string
    // in place of a number and a cost far out of range.
    for (const char* damaged :
         {R"({"name": [{"type": 0)", "{}", R"({"name": [null]})", R"({"name": [{"type": 99}]})",
          R"({"name": [{"cost": "1"}]})", R"({"name": [{"cost": 1e12}]})"}) {
        WriteFile(PathOf("UpgradeData.json"), damaged);
        log.messages.clear();
        // ReadJson must leave the damaged file where it is, because the ReadSave that follows has
        // to find it and move it.
        EXPECT_THROW(data.ReadJson<UpgradeData>(), AssetError) << damaged;
        EXPECT_FALSE(data.ReadSave<UpgradeData>());
        EXPECT_THAT(log.messages, ElementsAre(HasSubstr("UpgradeData.json.unreadable")));
        // The file set aside keeps its exact bytes, so nothing of the player's data is lost by the
        // move.
        EXPECT_EQ(ReadFile(PathOf("UpgradeData.json.unreadable")), damaged);
        std::filesystem::remove(PathOf("UpgradeData.json.unreadable"));
    }
}

TEST_F(DataManagerTest, ASaveWithoutARecordIsSetAside) {
    // Neither text counts as a save, although the empty one is no error for ReadJson. Returning no
    // value is not enough here: the file must also be moved out of the way.
    for (const char* empty : {"", R"({"name": []})"}) {
        WriteFile(PathOf("UpgradeData.json"), empty);
        EXPECT_FALSE(data.ReadSave<UpgradeData>());
        EXPECT_TRUE(std::filesystem::remove(PathOf("UpgradeData.json.unreadable"))) << empty;
    }
}

TEST_F(DataManagerTest, BuiltInListsCanOnlyBeRead) {
    const TemporaryFolder folder;
    const std::string text = JsonHelper::ToJson(Items{{"a"}});
    WriteFile(folder.Path() / "items.json", text);
    const Assets::FolderOverride assets(folder.Path());
    // inResources points the record file at the built-in assets, which the override above
    // redirects to the temporary folder.
    const RecordFile file{.fileName = "items", .inResources = true};

    EXPECT_FALSE(data.WriteJson(Item{"b"}, file));
    EXPECT_EQ(data.RemoveFromJson(file, Items{{"a"}}), 0);
    EXPECT_FALSE(data.UpdateDataFromJson(Item{"a"}, Item{"b"}, file));
    // Each refused edit logs one error that starts with the name of its method, in the order of
    // the calls.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("WriteJson"), StartsWith("RemoveFromJson"),
                                          StartsWith("UpdateDataFromJson")));
    // HasJSONData does not count the built-in list, though ReadJson can read it under the same
    // name.
    EXPECT_FALSE(data.HasJSONData<Item>("items"));
    EXPECT_EQ(Names(file), "a");
    EXPECT_EQ(data.ReadJson<Item>(TextAsset{text}, false)->size(), 1u);
}

TEST_F(DataManagerTest, TheScramblerShiftsUnitsByThePasswordsSum) {
    // "AB" sums to 131, which takes "{}" to U+00FE U+0100: the bytes C3 BE C4 80.
    EXPECT_EQ(LegacyScrambler::Scramble("{}", "AB"), "w77EgA==");
    EXPECT_EQ(LegacyScrambler::Unscramble("w77EgA==", "AB"), "{}");

    // Text that cannot be decoded must surface as the same AssetError as broken JSON, so callers
    // handle one kind of failure.
    WriteFile(PathOf("JsonDatas.json"), "not Base64!");
    EXPECT_THROW(data.ReadJson<JsonDatas>({.encrypted = true}), AssetError);
}

}  // namespace
