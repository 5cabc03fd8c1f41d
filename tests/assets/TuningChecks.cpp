/*
 * Runs the real readers and template builders for what they throw and drops their results.
 */
#include "assets/AssetProblems.h"
#include "content/launcher/Launcher.h"
#include "content/world/Scenery.h"
#include "content/world/World.h"
#include "platform/scene/Templates.h"
#include "skills/slots/SkillScriptable.h"

void CheckWorldTunings(AssetProblems& problems) {
    problems.Try([] { static_cast<void>(LauncherTuning::Read()); });
    problems.Try([] { static_cast<void>(GameCameraTuning::Read()); });
    problems.Try(CheckScenery);
}

void CheckTemplateTunings(AssetProblems& problems) {
    problems.Try([] { static_cast<void>(SkillScriptable::LoadAll()); });
    // The visitor is empty because building the template already reads its keys and numbers.
    for (const std::string& name : Templates::Names())
        problems.Try([&] { Templates::Inspect({name}, [](SceneObject&) {}); });
}
