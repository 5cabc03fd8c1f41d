#include "skills/freeze/FreezeManager.h"

#include "enemies/core/EnemyBaseController.h"
#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Physics.h"

namespace {

constexpr float BlastSeconds = 10;
constexpr Vec3 SmokeOffset{0, 1, 0};
constexpr Vec3 UpsideDown{0, 0, 180};

}  // namespace

FreezeManager::FreezeManager() : ShotSkill(ActionManager::OnArrowStartToReturn) {}

void FreezeManager::Activate() {
    Object().SetActive(true);
    const Vec3 center = ActionManager::SpearTransform()->Position();
    ShowBlast(center, skillData->value);
    GameSound::Play(AudioType::Freeze);
    GetTransform().SetPosition(center);
    for (const auto& collider : Physics::OverlapSphere(center, skillData->value)) {
        if (const auto enemy = collider->GetComponent<EnemyBaseController>()) Freeze(enemy);
    }
    OnComplete();
}

void FreezeManager::ShowBlast(Vec3 center, float radius) const {
    SceneObject& blast = Instantiate(coolExpParticle, {.position = center});
    blast.GetTransform().SetLocalScale(Vec3(radius * BlastScalePerUnit));
    Destroy(blast, BlastSeconds);
}

// An enemy that is frozen already ignores the freeze, but still gets its thaw.
void FreezeManager::Freeze(const Ref<EnemyBaseController>& enemy) {
    enemy->OnSkillInteract(SkillType::Freeze, skillData.get(),
                           [this](EnemyBaseController& frozen) { AddSmoke(frozen); });
    unFreezeRun = Defer(skillData->skillEffectTime, [this, enemy] {
        if (enemy) {
            enemy->OnSkillInteractFinish(skillType, skillData.get(),
                                         [this](EnemyBaseController& thawed) { RemoveSmoke(thawed); });
        }
        unFreezeRun = {};
    });
}

// Placed in the enemy's own space, which has no size while the enemy pops in.
void FreezeManager::AddSmoke(EnemyBaseController& enemy) const {
    SceneObject& smoke = Instantiate(coldParticle, {.parent = enemy.GetTransform()});
    smoke.GetTransform().SetLocalPose(SmokeOffset, FromEuler(UpsideDown), Vec3(SmokeScale));
}

// Found by name, because the thaw that ends a freeze may belong to an earlier one.
void FreezeManager::RemoveSmoke(EnemyBaseController& enemy) const {
    if (const auto smoke = enemy.GetTransform().Find(coldParticle.name)) Destroy(smoke->Object());
}
