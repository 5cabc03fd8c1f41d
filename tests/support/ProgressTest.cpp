/*
 * Replaces the skills' prefab templates with probes that count calls in a `SkillCalls` component
 * instead of doing anything. The templates are registered under the skills' own prefab names
 * before the wave starts, so a granted skill creates a probe. `CallsTo` finds it again by that
 * same name and reads its counters.
 */
#include "support/ProgressTest.h"

#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "skills/slots/ShotSkill.h"
#include "skills/slots/SkillBar.h"

namespace {

struct InstantProbe : SkillBaseController {
    void ActivateSkill(Callback callback) override {
        SkillCompletedCallback = std::move(callback);
        ++GetComponent<SkillCalls>()->activations;
        OnComplete();
    }
    void OnTaken() override { ++GetComponent<SkillCalls>()->takings; }
};

struct ShotProbe : ShotSkill {
    ShotProbe() : ShotSkill(ActionManager::OnFireArrow) {}
    void Activate() override {
        ++GetComponent<SkillCalls>()->activations;
        OnComplete();
    }
};

}  // namespace

void ProgressTest::StartWithProbes() {
    // An unset `GetOfferSkills` means that no game is up yet. `RestartWithProbes` comes here just
    // after a relaunch and must not launch twice.
    if (!ActionManager::GetOfferSkills) Launch();
    for (const SkillScriptable& skill : SkillScriptable::LoadAll()) {
        // The lambda runs long after this loop, so it takes a copy of the type rather than a
        // reference to `skill`.
        Templates::Register(
            skill.SkillPrefab().name, [type = skill.SkillData().skillType](SceneObject& root) {
                // The probes count through `GetComponent<SkillCalls>`, so the counters must sit on
                // the same object.
                root.AddComponent<SkillCalls>();
                if (VarnEnum::GetCooldownCallback(type) == SkillCallbackType::ManuallyCallback) {
                    root.AddComponent<ShotProbe>().skillType = type;
                } else {
                    root.AddComponent<InstantProbe>().skillType = type;
                }
            });
    }
    StartEmptyWave();
}

void ProgressTest::RestartWithProbes() {
    Relaunch();
    StartWithProbes();
}

void ProgressTest::WinUntilSaved() {
    // The handler stays attached after this function returns. It therefore shares ownership of the
    // flag, where a reference to a local would dangle.
    const auto saved = std::make_shared<bool>(false);
    ActionManager::OnWaveCompleted.Attach([saved] { *saved = true; });
    GameManager::Instance().GameWin.Raise();
    ASSERT_TRUE(RunUntil([saved] { return *saved; }));
}

SkillCalls& ProgressTest::CallsTo(SkillType type) {
    const Ref<SceneObject> probe =
        Scene::FindObject(ActionManager::GetSkillScriptable(type)->SkillPrefab().name);
    return *probe->GetComponent<SkillCalls>();
}

SkillBar& ProgressTest::Slot(int index) {
    return *Scene::FindAll<SkillBar>().at(index);
}

bool ProgressTest::Shows(const std::string& objectName) {
    const Ref<SceneObject> object = Scene::FindObject(objectName);
    return object && object->IsActiveInHierarchy();
}

int ProgressTest::OwnedCount() {
    return static_cast<int>(
        std::ranges::count(ActionManager::ChapterData()->chapterSkills, true, &SkillData::isPurchased));
}
