#include "assets/AssetProblems.h"
#include "platform/scene/Templates.h"
#include "skills/slots/SkillScriptable.h"

void CheckTuning(AssetProblems& problems) {
    problems.Try([] { static_cast<void>(SkillScriptable::LoadAll()); });
    for (const std::string& name : Templates::Names())
        problems.Try([&] { Templates::Inspect({name}, [](SceneObject&) {}); });
}
