/*
 * Each trial damages one file of a sample set of saves, starts a game on the result and judges how
 * the game takes it. DamageOneFile draws the choices from the trial's number, so the same number
 * brings back the same damage. PlayDamaged then runs a single frame and takes one of two paths. A
 * file that drew no complaint must really parse, and the game is played on; a complaint must be
 * the only one, name the file and leave its bytes on disk.
 */
#include <fmt/core.h>

#include "Attacks.h"
#include "fuzzing/Mutator.h"
#include "fuzzing/SampleRemoteValues.h"
#include "game/SaveFiles.h"
#include "game/Session.h"
#include "platform/core/Errors.h"
#include "platform/services/RemoteConfig.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int LastLevelOfChapter = 15;
constexpr int LongestQuote = 2000;

struct Target {
    std::string name;
    int mostChanges;  ///< One bad value costs a save the whole file, but a remote file only that value.
};

// The third slot goes to whichever of the two names suits this sample, since the legacy file is
// not in all of them. The files must therefore be complete before a target is picked.
Target PickTarget(const SaveFiles& files, Mutator& mutator) {
    const Target targets[] = {{std::string(Preferences::FileName), 3},
                              {std::string(RemoteConfig::FileName), 20},
                              {files.contains(LegacyFile) ? LegacyFile : UpgradeFile, 3},
                              {ChapterFile, 6}};
    return targets[mutator.Below(std::size(targets))];
}

// The text must still be valid JSON here, because the usual path parses it before changing values.
// One time in five the raw bytes are harmed instead, and the result may not parse at all. A limit
// of 20 asks Distort for 1 to 20 changes.
std::string Damage(const std::string& text, const Target& target, Mutator& mutator) {
    constexpr int MangledOneIn = 5;
    if (mutator.Below(MangledOneIn) == 0) return mutator.Mangle(text);
    return mutator.Distort(Json::Parse(text), 1 + mutator.Below(target.mostChanges)).Dump();
}

/// Waits that the publisher may set, but that a tour cannot outlast: with no advertisement to end them, a
/// long revive countdown or a late claim button holds the game for as long as the remote values ask.
constexpr double LongestWaitOfATour = 60;

// Looks only at the outermost members and drops a wait above the limit, so that the game falls
// back on what it does without that key: a LoseButtonDelay of 1000 goes, one of 60 stays.
std::string WithinATour(const std::string& text) {
    try {
        const Json document = Json::Parse(text);
        const auto* members = document.GetIf<Json::Object>();
        if (!members) return text;
        Json::Object kept;
        for (const auto& [key, value] : *members) {
            const auto* whole = value.GetIf<std::int64_t>();
            const auto* real = value.GetIf<double>();
            // Whole and real numbers are separate types in Json, so both are tried. A value of
            // another type counts as 0 seconds and is kept, which leaves wrongly typed waits for
            // the game to meet.
            const double seconds = whole ? static_cast<double>(*whole) : real ? *real : 0;
            if ((key != "revive_offer_time" && key != "LoseButtonDelay") || seconds <= LongestWaitOfATour)
                kept.emplace_back(key, value);
        }
        return Json(std::move(kept)).Dump();
    } catch (const AssetError&) {
        // Text that does not parse must reach the game as it is, since its refusal is what the
        // trial then checks.
        return text;
    }
}

bool Parses(std::string_view text) {
    try {
        Json::Parse(text);
        return true;
    } catch (const AssetError&) {
        return false;
    }
}

// The name must be a key of the files, and their contents exactly what the game is to find,
// because the last check compares against them byte for byte.
void PlayDamaged(int seed, const fs::path& folder, const SaveFiles& files, const std::string& name,
                 Session::Course course) {
    WriteFiles(folder, files);
    Session session(folder, seed, course);
    if (name == RemoteConfig::FileName) session.DismissReferee();
    session.RunFrame();
    const int complaints = session.TimesSaid("cannot be read");
    if (complaints == 0) {
        const std::string& content = files.at(name);
        // Silence is right only for a file that parses. The legacy file is scrambled on disk, so
        // it is unscrambled before the parser judges it.
        Require(Parses(name == LegacyFile ? Unscrambled(content) : content), "nothing is said of a bad file");
        return session.Play();
    }
    // With defaults in the file's place, the rest of the game would be an ordinary one.
    Require(complaints == 1 && session.TimesSaid(name) > 0, "no single message names the bad file");
    // The game quits before the folder is read, so the check sees what it leaves behind.
    session.Quit();
    const SaveFiles left = ReadFiles(folder);
    // Remote values stay under their own name, while a save is expected under its name with
    // .unreadable added.
    const auto kept = left.find(name == RemoteConfig::FileName ? name : name + ".unreadable");
    Require(kept != left.end() && kept->second == files.at(name), "the bad file is not kept");
}

void DamageOneFile(int seed, const fs::path& folder) {
    Mutator mutator(seed);
    const bool touring = mutator.Below(2) == 0;
    // A tour starts at its first level, free play anywhere from level 1 to 15.
    SaveFiles files = SampleSaves(seed, touring ? Tour::FirstLevel : 1 + mutator.Below(LastLevelOfChapter));
    files[std::string(RemoteConfig::FileName)] = SampleRemoteValues;

    const Target target = PickTarget(files, mutator);
    // This is a reference into the map, so the assignments below change the very files that
    // PlayDamaged writes.
    std::string& content = files[target.name];
    const bool scrambled = target.name == LegacyFile;
    std::string text = Damage(scrambled ? Unscrambled(content) : content, target, mutator);
    if (target.name == RemoteConfig::FileName) text = WithinATour(text);
    content = scrambled ? Scrambled(text) : text;
    // Harm done before scrambling tests the parser; harm to the scrambled form, one time in ten,
    // tests the unscrambling too. The text printed below is the one from before this step.
    if (scrambled && mutator.Below(10) == 0) content = mutator.Mangle(content);
    fmt::print("{}: {}\n", target.name, text.substr(0, LongestQuote));
    // A crash would lose whatever is still buffered, and with it the text that caused the crash.
    std::fflush(stdout);

    PlayDamaged(seed, folder, files, target.name,
                touring ? Session::Course::Tour : Session::Course::FreePlay);
}

}  // namespace

bool AttackWithBadFiles(const TrialPlan& plan) {
    // The meshes and assets that one launch caches are then every trial's.
    Session(TemporaryFolder().Path(), 1, Session::Course::FreePlay).RunFrame();
    // The session above is a temporary that ends with its statement, so its game is gone before
    // RunTrials forks.
    return RunTrials("Damaged file", plan, DamageOneFile);
}
