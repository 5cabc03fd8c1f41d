/*
 * Checks the game's files by reading them with the same readers and builders that play uses, and
 * throwing away what they return. `All` covers what can be read without templates, and `Tuning`
 * builds the templates it is given. Both go through `Refusing`, which puts a sentence for the
 * player before the reason.
 */
#include "content/ContentCheck.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/launcher/Launcher.h"
#include "content/world/MapLayout.h"
#include "content/world/Scenery.h"
#include "content/world/World.h"
#include "framework/game/VarnUtil.h"
#include "framework/levels/LevelScriptable.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Assets.h"
#include "skills/slots/SkillScriptable.h"

namespace ContentCheck {

void Level(const std::string& name) {
    const LevelScriptable level(name);
    // Read a second time as plain nodes, because a node can name its file's key when it fails.
    const JsonNode asset = Assets::Load(std::string(VarnUtil::LEVELS) + '/' + name);
    const MapLayout layout(asset["map"]);
    const auto gateCount =
        std::ranges::count_if(MapLayout::Cells(), [&](auto cell) { return layout.IsGate(cell); });
    const auto groups = asset["syncroneWaveDatas"].Items();
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // Gates count from 0: with 2 gates, 0 and 1 pass and 2 is refused. The level's groups are
        // taken to be in the file's order.
        if (level.SyncroneWaveDatas()[index].spawnGate >= gateCount)
            groups[index]["spawnGate"].Fail("names no gate");
    }
}

namespace {

template <class Reading>
void Refusing(Reading reading) {
    // Other kinds of exception pass through unchanged.
    try {
        reading();
    } catch (const AssetError& error) {
        // Said to a player, who may see no more than this.
        throw AssetError(
            fmt::format("The game cannot start: one of its files is damaged.\n{}", error.what()));
    }
}

}  // namespace

void All() {
    Refusing([] {
        for (const std::string& name : Assets::List(VarnUtil::LEVELS)) Level(name);
        static_cast<void>(LauncherTuning::Read());
        static_cast<void>(GameCameraTuning::Read());
        CheckScenery();
        static_cast<void>(SkillScriptable::LoadAll());
    });
}

void Tuning(const std::vector<std::string>& tuned) {
    Refusing([&] {
        // The callback is empty because building the template is the check.
        for (const std::string& name : tuned) Templates::Inspect({name}, [](SceneObject&) {});
    });
}

}  // namespace ContentCheck
