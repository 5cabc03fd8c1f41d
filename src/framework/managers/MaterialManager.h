#pragma once

#include "framework/managers/ScriptableBase.h"
#include "framework/types/ColorSet.h"

class JsonNode;

/// The chapters' colours, and the materials that effects put on enemies.
class MaterialManager : public ScriptableBase {
public:
    explicit MaterialManager(const JsonNode& asset);

    // Both choose `colorSet` by the active chapter, and draw `enemyColor` from it.
    void SetNecessaryRandomTheme();
    /// Starts over with each pass through the level order. `theme` takes no part in the choice.
    void SetNecessaryTheme(ColorTheme theme);

    const MaterialPtr& FreezedMat() const { return freezedMat; }
    const MaterialPtr& PoisonedMaterial() const { return poisonedMaterial; }
    const MaterialPtr& GetFeverImageMaterial(bool fail) const { return feverImageMaterials.at(fail ? 1 : 0); }

    std::vector<MaterialPtr> feverImageMaterials;
    ColorSet colorSet;       ///< The current wave's.
    MaterialPtr enemyColor;  ///< The current wave's.
    int SelectedChapterIndex = 0;

private:
    void UseColorSet(int index);

    MaterialPtr freezedMat;
    MaterialPtr poisonedMaterial;
    std::vector<ColorSet> colorSets;
};
