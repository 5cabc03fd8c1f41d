/*
 * Makes up a data folder's files from a seed, and moves such files between memory and disk. Sample
 * saves hold the preferences, one chapter and the upgrades, which go into either the legacy file
 * or the present one. The legacy text is scrambled with a password from the settings, and the same
 * password turns it back.
 */
#include "game/SaveFiles.h"

#include <fstream>

#include "framework/saves/JsonHelper.h"
#include "framework/saves/LegacyScrambler.h"
#include "framework/types/UpgradeData.h"
#include "platform/core/Random.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Preferences.h"
#include "skills/slots/SkillScriptable.h"

namespace {

constexpr int SkillChoices = 4;

ChapterData SampleChapter(RandomGenerator chance) {
    const std::vector<SkillScriptable> definitions = SkillScriptable::LoadAll();
    ChapterData chapter{.experienceLevel = 1 + SkillChoices};
    for (const SkillScriptable& definition : definitions)
        chapter.chapterSkills.push_back(std::make_shared<SkillData>(definition.SkillData()));
    // `chapterSkills` follows the order of the definitions, so one index serves both. A skill may
    // be drawn more than once, so the four choices may touch fewer than four skills.
    for (int choice = 0; choice < SkillChoices; ++choice) {
        const int skill = chance.Range(0, static_cast<int>(definitions.size()));
        definitions[skill].PurchaseOrUpgrade(*chapter.chapterSkills[skill]);
    }
    return chapter;
}

Json SamplePreferences(int level) {
    return Json::Object{{"Level", level},     {"Money_Float", 2900.5f}, {"Money", 100},
                        {"Experience", 0.5f}, {"BaseHealth", 45},       {"AddFirstMoney", 0},
                        {"Sound", 1},         {"InterActivated", 1},    {"CanActivateChest", 1}};
}

}  // namespace

SaveFiles SampleSaves(int seed, int level) {
    SaveFiles files{{std::string(Preferences::FileName), SamplePreferences(level).Dump()},
                    {ChapterFile, JsonHelper::ToJson(std::vector{SampleChapter(RandomGenerator(seed))})}};
    // Seed 7 writes the legacy file, seed 8 the present one; no sample holds both.
    if (seed % 2 == 1) {
        const JsonDatas old{.fireForce = 8000, .capacity = 1.25f, .forceLevel = 3, .transformLevel = 1};
        files[LegacyFile] = Scrambled(JsonHelper::ToJson(std::vector{old}));
    } else {
        files[UpgradeFile] = JsonHelper::ToJson<UpgradeData>({{UpgradeType::Count, 0, 1130, 2},
                                                              {UpgradeType::Range, 8000, 70, 4},
                                                              {UpgradeType::Income, 1.25f, 100, 1}});
    }
    return files;
}

// Content that cannot be unscrambled comes back as an empty text.
std::string Unscrambled(std::string_view content) {
    return LegacyScrambler::Unscramble(content, Assets::Setting("PASSWORD")).value_or("");
}

std::string Scrambled(std::string_view text) {
    return LegacyScrambler::Scramble(text, Assets::Setting("PASSWORD"));
}

// The folder must exist already, as the streams create files only. Binary mode keeps line ends and
// scrambled bytes as they are.
void WriteFiles(const std::filesystem::path& folder, const SaveFiles& files) {
    for (const auto& [name, content] : files) std::ofstream(folder / name, std::ios::binary) << content;
}

SaveFiles ReadFiles(const std::filesystem::path& folder) {
    SaveFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::string& content = files[entry.path().filename()];
        // The string needs its full length first, because `read` fills existing characters and
        // does not make room.
        content.resize(entry.file_size());
        file.read(content.data(), std::ssize(content));
    }
    return files;
}
