/*
 * Checks the levels in two ways: each file on its own through ContentCheck::Level, and both
 * default orders entry by entry for missing levels and repeated roads. Each file or entry has a
 * Try of its own, so one failure does not end the loop.
 */
#include <map>

#include <fmt/core.h>

#include "assets/AssetProblems.h"
#include "content/ContentCheck.h"
#include "content/launcher/Launcher.h"
#include "content/world/MapLayout.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelScriptable.h"
#include "framework/remote/RemoteValues.h"
#include "platform/storage/Assets.h"

namespace {

JsonNode LevelAsset(const std::string& name) {
    return Assets::Load("Levels/" + name);
}

/// The drawing without its ground, so that other decorations do not make it another layout.
std::string RoadsOf(const MapLayout& layout) {
    std::string roads;
    // Cells come in the same order for each map, so equal strings mean equal roads.
    for (const auto& cell : MapLayout::Cells()) roads += layout.IsRoad(cell) ? '#' : ' ';
    return roads;
}

void CheckOrder(std::string_view key, const std::vector<LevelFunnelData>& order, AssetProblems& problems) {
    std::map<std::pair<int, std::string>, std::string> levelByChapterAndRoads;
    for (const LevelFunnelData& entry : order) {
        problems.Try([&] {
            const std::string name = LevelManager::AssetName(entry);
            // Tested before loading, so that the message can name the order that asks for the
            // level.
            if (!LevelScriptable::Exists(name))
                throw AssetError(
                    fmt::format("assets/Levels/{}.json is missing, but \"{}\" names it", name, key));

            const JsonNode map = LevelAsset(name)["map"];
            // A taken key keeps its first level, which the message then names. The chapter is part
            // of the key, so roads may return in another chapter.
            const auto [first, isNew] =
                levelByChapterAndRoads.insert({{entry.chapterIndex, RoadsOf(MapLayout(map))}, name});
            if (!isNew)
                map.Fail(fmt::format("has the roads of {}, in one chapter of \"{}\"", first->second, key));
        });
    }
}

}  // namespace

void CheckLevels(AssetProblems& problems) {
    for (const std::string& name : Assets::List("Levels")) problems.Try([&] { ContentCheck::Level(name); });
}

void CheckLevelOrders(AssetProblems& problems) {
    const RemoteValues defaults = RemoteValues::Read();
    CheckOrder("level_funnel", defaults.levelFunnelData, problems);
    CheckOrder("loop_level_funnel", defaults.loopLevelFunnelData, problems);
}
