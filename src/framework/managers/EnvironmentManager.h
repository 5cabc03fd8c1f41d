#pragma once

#include <optional>

#include "framework/managers/ScriptableBase.h"
#include "framework/types/EnvironmentData.h"

class JsonNode;

/// One kind of decoration, with its materials in each colour chapter in which it appears.
struct EnvironmentScriptable {
    SpecialPointType type = SpecialPointType::None;
    const Template& ItemPrefab() const { return itemPrefab; }
    const std::vector<EnvironmentChapterData>& EnvironmentChapterDatas() const {
        return environmentChapterDatas;
    }

    Template itemPrefab;
    std::vector<EnvironmentChapterData> environmentChapterDatas;
};

/// The catalogue of decorations.
class EnvironmentManager : public ScriptableBase {
public:
    explicit EnvironmentManager(const JsonNode& asset);

    /// The decorations of the current colour set's chapter; none when the catalogue is empty.
    std::optional<std::vector<EnvironmentData>> GetLevelEnvironments();
    /// With its materials, if it has any, in the chapter of the latest `GetLevelEnvironments`. Throws
    /// `AssetError` for a type that the catalogue lacks.
    EnvironmentData GetEnvironment(SpecialPointType environmentType) const;

private:
    std::vector<EnvironmentScriptable> environments;
    std::vector<EnvironmentData> currentLevelEnvironments;  ///< What the latest `GetLevelEnvironments` gave.
    int chapterIndex = 0;
};
