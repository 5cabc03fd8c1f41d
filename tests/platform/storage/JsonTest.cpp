/*
 * Pins down the JSON layer, from text to typed values, and the asset folder that serves it. Json
 * holds a parsed tree and writes it back, while JsonNode carries the file name and key path along
 * with each lookup, so a failed read can say where it happened. Bad input surfaces as AssetError,
 * and several tests compare the whole message, so rewording one breaks them. The last test works
 * on real files in a temporary folder.
 */
#include "platform/core/Errors.h"
#include "platform/storage/Assets.h"
#include "support/EngineTest.h"
#include "support/StoredFiles.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(JsonTest, KeepsKeyOrderAndWritesFloatsBriefly) {
    // 0.1f widened to double is about 0.10000000149, so the writer has to pick the shortest text
    // for the float. "z" ahead of "a" rules out sorted keys.
    const Json value = Json::Object{{"z", 0.1f}, {"a", Json::ArrayOf(std::vector{1, 2})}, {"m", "é\""}};
    EXPECT_EQ(value.Dump(), R"({"z":0.1,"a":[1,2],"m":"é\""})");
    // The text of Dump(true) is checked only by parsing it back, which leaves its layout free to
    // change.
    EXPECT_EQ(Json::Parse(value.Dump(true)), value);
}

TEST(JsonTest, RefusesMalformedAndBottomlessText) {
    // In turn: empty text, an object cut short, a number beyond the range of double, text after a
    // complete value, and 100,000 nested arrays, deep enough to exhaust the stack of an unbounded
    // recursive parser.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1e999"),
                                    std::string("{} x"), std::string(100000, '[') + std::string(100000, ']')})
        EXPECT_THAT([&] { Json::Parse(text, "save.json"); },
                    ThrowsMessage<AssetError>(HasSubstr("save.json")));
}

TEST(JsonTest, ReadsValuesAndFallsBackOnlyForAbsentKeys) {
    const auto root =
        JsonNode::Parse(R"({"at":[1,2,3],"tint":"#FF0000","rows":[[1],[2,3]],"n":4.0})", "a.json");
    EXPECT_EQ(root["at"].AsVec3(), Vec3(1, 2, 3));
    EXPECT_EQ(root["tint"].AsColor(), Color::Hex(0xFF0000));
    EXPECT_THAT(root["rows"].List<std::vector<int>>(), ElementsAre(ElementsAre(1), ElementsAre(2, 3)));
    EXPECT_EQ(root["n"].Int(9), 4);
    // Lookups through absent keys and indexes do not throw; the final read supplies the fallback.
    EXPECT_EQ(root["no"]["such"][2].Int(9), 9);
    // A value that is present but of the wrong type throws, fallback or not, so a typing error in
    // a file is not hidden.
    EXPECT_THROW(root["tint"].Int(9), AssetError);
}

TEST(JsonTest, ErrorsNameTheFileAndTheKey) {
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so it is out of range for
    // Float as well as Int.
    const auto waves = JsonNode::Parse(R"({"waves":[{},{"count":1.5,"big":1e39}]})", "a.json")["waves"];
    const auto failsWith = [](const char* message) {
        return ThrowsMessage<AssetError>(testing::StrEq(message));
    };
    EXPECT_THAT([&] { waves[1]["count"].Int(); },
                failsWith(R"(a.json: "waves[1].count" must be a whole number)"));
    EXPECT_THAT([&] { waves[1]["big"].Int(); }, failsWith(R"(a.json: "waves[1].big" is out of range)"));
    EXPECT_THAT([&] { waves[1]["big"].Float(); }, failsWith(R"(a.json: "waves[1].big" is out of range)"));
    EXPECT_THAT([&] { waves[0]["gate"]["x"].Float(); }, failsWith(R"(a.json: "waves[0].gate.x" is missing)"));
}

TEST(JsonTest, BoundsAndKnownKeysNameTheFileAndTheKey) {
    const auto group = JsonNode::Parse(R"({"count":9,"spawnGat":1,"list":[1,2,3],"rate":0.5})", "l.json");
    const auto failsWith = [](const char* message) {
        return ThrowsMessage<AssetError>(testing::StrEq(message));
    };
    EXPECT_EQ(group["count"].Within(1, 9).Int(), 9);
    // An absent value passes the bounds check, so an optional key can still take its fallback.
    EXPECT_EQ(group["absent"].Within(1, 9).Int(4), 4);
    // Within throws by itself, before a value is read. Both bounds are inclusive, and for a list
    // they limit the number of items.
    EXPECT_THAT([&] { group["count"].Within(1, 8); },
                failsWith(R"(l.json: "count" must lie between 1 and 8)"));
    EXPECT_THAT([&] { group["list"].Within(4, 5); }, failsWith(R"(l.json: "list" must hold 4 to 5 items)"));
    EXPECT_THAT(
        [&] {
            group.Only({"count", "list", "rate"});
        },
        failsWith(R"(l.json: "spawnGat" is an unknown key)"));
    EXPECT_NO_THROW(group.Only({"count", "spawnGat", "list", "rate"}));
    EXPECT_NO_THROW(group["absent"].Only({}));
}

TEST(AssetsTest, ListsAndLoadsInsideTheFolderOnly) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "Levels");
    for (const char* file : {"b.json", "a 1.json", "notes.txt"})
        WriteFile(folder.Path() / "Levels" / file, "7");
    const Assets::FolderOverride assets(folder.Path());

    // Names come back sorted and without their extension, and notes.txt is left out.
    EXPECT_THAT(Assets::List("Levels"), ElementsAre("a 1", "b"));
    EXPECT_EQ(Assets::Load("Levels/a 1").Int(), 7);
    EXPECT_THAT([] { Assets::Load("settings"); },
                ThrowsMessage<AssetError>(HasSubstr("settings.json is missing")));
    // Refused although the path leads back to the b.json written above.
    EXPECT_THROW(Assets::Read("Levels/../Levels/b.json"), AssetError);
}

}  // namespace
