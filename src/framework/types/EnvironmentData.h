#pragma once

#include <vector>

#include "framework/types/MapTypes.h"
#include "platform/render/Material.h"
#include "platform/scene/Templates.h"

/// A decoration's materials in one colour chapter.
struct EnvironmentChapterData {
    int chapterIndex = 0;  ///< The number of a `ColorTheme`.
    std::vector<MaterialPtr> itemMaterials;
};

/// One decoration to place.
struct EnvironmentData {
    SpecialPointType type = SpecialPointType::None;
    Template itemPrefab;
    std::vector<MaterialPtr> mats;
};
