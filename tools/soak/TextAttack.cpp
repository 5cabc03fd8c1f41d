/*
 * Feeds damaged texts straight to the parsers, without starting a game. ParseBatch distorts sample
 * saves and makes up level orders, number lists and rich text, then passes each through a helper
 * that knows what its parser may do. A helper swallows the exceptions by which a parser is allowed
 * to refuse; another exception, or a broken rule, ends the trial as a finding.
 */
#include "Attacks.h"
#include "foundation/Errors.h"
#include "foundation/levels/RemoteParsers.h"
#include "framework/saves/JsonHelper.h"
#include "framework/types/SkillData.h"
#include "framework/types/UpgradeData.h"
#include "fuzzing/Mutator.h"
#include "game/SaveFiles.h"
#include "platform/core/Errors.h"
#include "platform/storage/Disk.h"
#include "platform/ui/text/TextLayout.h"

using namespace Varnook;

namespace {

// Five parsers with 40 texts each make the two hundred that the title in AttackWithBadTexts speaks
// of, so the two change together.
constexpr int TextsPerParser = 40;
constexpr Vec2 TextArea{300, 100};

// The first pass brings the text into the form that the game writes, and a second pass must
// reproduce that form exactly. The damaged text itself is not compared, as it may be spaced
// differently. Require throws a plain runtime_error, which the handler below lets through.
template <class Record>
void ParseRecords(const std::string& text) {
    try {
        const std::string rewritten = JsonHelper::ToJson(JsonHelper::FromJson<Record>(text));
        Require(JsonHelper::ToJson(JsonHelper::FromJson<Record>(rewritten)) == rewritten,
                "records change on being saved again: " + text);
    } catch (const AssetError&) {
        // The documented refusal.
    }
}

// Empty tokens count as well: "S1--G1" has two dashes and needs three entries, and an empty text
// needs one.
void ParseLevelOrder(const std::string& text) {
    const auto order = StringExt::GetLevelFunnel(StringExt::GetRemoteLevelOrder(text));
    Require(std::ssize(order) == std::ranges::count(text, '-') + 1, "a token has no entry: " + text);
}

// The parsed numbers are not looked at; the test is that nothing but these two exceptions comes
// out.
void ParseNumberList(const std::string& text) {
    try {
        StringExt::SplitRemoteStringToFloat(text);
        StringExt::SplitRemoteStringToInt(text);
    } catch (const FormatError&) {
    } catch (const OverflowError&) {
        // The documented refusals.
    }
}

void ParseRichText(const std::string& text) {
    // Wrapping follows from the length, so a text gets the same layout whenever it is tried again:
    // 4 bytes wrap, 5 do not.
    const TextFormat format{.wrap = text.size() % 2 == 0};
    // One infinite or NaN term makes the whole sum so, hence a single check covers all three. The
    // callback answers 0.5 whatever it is asked, so no font is needed.
    for (const PlacedLetter& letter : LayOutText(text, format, TextArea, [](auto&&...) { return 0.5f; }))
        Require(std::isfinite(letter.pen.x + letter.pen.y + letter.style.size), "a letter is lost: " + text);
}

void ParseBatch(int seed, const std::filesystem::path& /*folder*/) {
    Mutator mutator(seed);
    // No file that is longer reaches a parser.
    const auto atTimesMangled = [&](const std::string& text) {
        return mutator.Below(2) == 0 ? text : mutator.Mangle(text).substr(0, Disk::LargestFile);
    };
    // Doubling stays within an int for the highest number that Main allows: 2 * 1,000,999,000 =
    // 2,001,998,000. Both files read below must be in the sample, since at() throws for a missing
    // one.
    const SaveFiles files = SampleSaves(2 * seed, 1);
    const Json upgrades = Json::Parse(files.at(UpgradeFile));
    const Json chapter = Json::Parse(files.at(ChapterFile));
    for (int round = 0; round < TextsPerParser; ++round) {
        ParseRecords<UpgradeData>(atTimesMangled(mutator.Distort(upgrades, 1).Dump()));
        ParseRecords<ChapterData>(atTimesMangled(mutator.Distort(chapter, 1).Dump()));
        ParseLevelOrder(atTimesMangled(mutator.LevelOrder()));
        ParseNumberList(atTimesMangled(mutator.NumberList()));
        ParseRichText(atTimesMangled(mutator.RichText()));
    }
}

}  // namespace

bool AttackWithBadTexts(const TrialPlan& plan) {
    return RunTrials("Two hundred damaged texts", plan, ParseBatch);
}
