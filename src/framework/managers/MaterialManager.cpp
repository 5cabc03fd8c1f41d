/*
 * Chooses the colour set for the active chapter and draws one enemy colour from it. Both public
 * setters turn a chapter number that starts at 1 into an index and pass it to UseColorSet, which
 * replaces colorSet and enemyColor together so that they match. The constructor refuses an empty
 * list of sets, and ReadColorSet a set without enemy materials; the modulo and the random draw
 * rely on both.
 */
#include "framework/managers/MaterialManager.h"

#include "framework/game/GameManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/managers/AssetReaders.h"
#include "platform/core/Random.h"

namespace {

ColorSet ReadColorSet(const JsonNode& node) {
    const JsonNode stone = node["stoneColorPalette"];
    ColorSet set{
        .colorTheme = ReadEnum<ColorTheme>(node["colorTheme"]),
        .groundColor = ReadMaterial(node["groundColor"]),
        .mazeColorDark = ReadMaterial(node["mazeColorDark"]),
        .mazeColorLight = ReadMaterial(node["mazeColorLight"]),
        .stoneColorPalette = {ReadMaterial(stone["outerMaterial"]), ReadMaterial(stone["innerMaterial"])},
        .baseGroundMats = ReadMaterials(node["baseGroundMats"]),
        .enemyMats = ReadMaterials(node["enemyMats"]),
    };
    if (set.enemyMats.empty()) node["enemyMats"].Fail("must hold a material");
    return set;
}

}  // namespace

MaterialManager::MaterialManager(const JsonNode& asset)
    : feverImageMaterials(ReadMaterials(asset["feverImageMaterials"])),
      freezedMat(ReadMaterial(asset["freezedMat"])),
      poisonedMaterial(ReadMaterial(asset["poisonedMaterial"])),
      colorSets(ReadEach(asset["colorSets"], ReadColorSet)) {
    if (colorSets.empty()) asset["colorSets"].Fail("must hold a colour set");
    // The first set stands in until a setter runs, so both public fields are filled from
    // construction on.
    colorSet = colorSets.front();
    enemyColor = colorSet.enemyMats.front();
}

void MaterialManager::SetNecessaryRandomTheme() {
    const int chapter = GameManager::Instance().LevelManager().activeLevelData.chapterIndex;
    // With 4 colour sets, chapter 6 gives (6 - 1) % 4 = 1, the second set.
    SelectedChapterIndex = (chapter - 1) % static_cast<int>(colorSets.size());
    UseColorSet(SelectedChapterIndex);
}

void MaterialManager::SetNecessaryTheme(ColorTheme /*theme*/) {
    const LevelManager& levels = GameManager::Instance().LevelManager();
    // An order with no final giant is one chapter that never ends.
    const int chapterCount = std::max(levels.TotalChapterCount(), 1);
    // With 5 chapters and 3 colour sets, chapter 7 gives 6 % 5 = 1, then 1 % 3 = 1;
    // SetNecessaryRandomTheme would give 6 % 3 = 0.
    UseColorSet((levels.activeLevelData.chapterIndex - 1) % chapterCount %
                static_cast<int>(colorSets.size()));
}

void MaterialManager::UseColorSet(int index) {
    colorSet = colorSets.at(index);
    enemyColor = colorSet.enemyMats[Random::Range(0, static_cast<int>(colorSet.enemyMats.size()))];
}
