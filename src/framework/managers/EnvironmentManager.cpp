/*
 * Picks the decorations and materials for the chapter that the current colour set stands for.
 * GetLevelEnvironments takes the chapter from the MaterialManager, stores it and collects the
 * matching entries, and GetEnvironment then looks up one type against that stored chapter.
 * GetLevelEnvironments must therefore run again after the colour set changes, or GetEnvironment
 * goes on answering for the old chapter.
 */
#include "framework/managers/EnvironmentManager.h"

#include "framework/game/GameManager.h"
#include "framework/managers/AssetReaders.h"
#include "framework/managers/MaterialManager.h"
#include "platform/core/Errors.h"

namespace {

EnvironmentChapterData ReadChapter(const JsonNode& node) {
    return {node["chapterIndex"].Int(), ReadMaterials(node["itemMaterials"])};
}

EnvironmentScriptable ReadEnvironment(const JsonNode& node) {
    return {ReadEnum<SpecialPointType>(node["type"]), ReadTemplate(node["itemPrefab"]),
            ReadEach(node["environmentChapterDatas"], ReadChapter)};
}

}  // namespace

EnvironmentManager::EnvironmentManager(const JsonNode& asset)
    : environments(ReadEach(asset["environments"], ReadEnvironment)) {}

std::optional<std::vector<EnvironmentData>> EnvironmentManager::GetLevelEnvironments() {
    currentLevelEnvironments.clear();
    if (environments.empty()) return std::nullopt;

    // The theme's numeric value is matched with the asset's chapterIndex, so reordering the
    // enumeration would pair decorations with another chapter's materials.
    chapterIndex = static_cast<int>(GameManager::Instance().MaterialManager().colorSet.colorTheme);
    for (const EnvironmentScriptable& environment : environments) {
        for (const EnvironmentChapterData& chapter : environment.environmentChapterDatas) {
            // A decoration without an entry for this chapter is left out, and one with two such
            // entries is added twice.
            if (chapter.chapterIndex != chapterIndex) continue;
            currentLevelEnvironments.push_back(
                {environment.type, environment.itemPrefab, chapter.itemMaterials});
        }
    }
    return currentLevelEnvironments;
}

EnvironmentData EnvironmentManager::GetEnvironment(SpecialPointType environmentType) const {
    const auto environment = std::ranges::find(environments, environmentType, &EnvironmentScriptable::type);
    if (environment == environments.end()) {
        throw AssetError("EnvironmentManager has no decoration " +
                         Varnook::EnumExt::ToString(environmentType));
    }

    EnvironmentData data{environmentType, environment->itemPrefab};
    const auto& chapters = environment->environmentChapterDatas;
    const auto chapter = std::ranges::find(chapters, chapterIndex, &EnvironmentChapterData::chapterIndex);
    // A known type without an entry for the chapter is no error: it still comes back with its
    // template.
    if (chapter != chapters.end()) data.mats = chapter->itemMaterials;
    return data;
}
