/*
 * Arms one tip's trigger for the length of a throw and turns what it meets into kills, bounces or
 * pickups. Firing enables the trigger and hides the aiming line; the arrow's reset does the
 * reverse and clears the tip's count. An ordinary enemy or a boss decides through a callback
 * whether it is skewered, and Skewer then counts it, hangs a ragdoll on the tip and destroys the
 * enemy.
 */
#include "flow/launcher/SpearTipController.h"

#include "enemies/core/EnemyBaseController.h"
#include "enemies/core/RagdollEnemy.h"
#include "flow/money/MoneyFlyManager.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/types/AudioType.h"
#include "framework/types/Interactions.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/effects/LineRenderer.h"

namespace {

constexpr float ExperienceOrbScale = 0.3f;

}  // namespace

void SpearTipController::OnFirstFrame() {
    spearCollider = GetComponent<BoxCollider>();
    lineRenderer = GetComponentInChildren<LineRenderer>();
    lineRenderer->SetEnabled(!GameManager::Instance().IsChapterOver());

    ActionManager::HitAnyEnemy = [] { return false; };
    ActionManager::OnFireArrow.Attach(this, [this] { Switch(true, false); });
    ActionManager::OnArrowReset.Attach(this, [this] {
        Switch(false, true);
        ChibiCount = 0;
    });
    // After a loss or a finished chapter, neither the trigger nor the line stays on.
    const auto switchOff = [this] { Switch(false, false); };
    GameManager::Instance().GameFail.Attach(this, switchOff);
    ActionManager::OnChapterFinish.Attach(this, switchOff);
}

void SpearTipController::Switch(bool trigger, bool aimingLine) {
    spearCollider->SetEnabled(trigger);
    lineRenderer->SetEnabled(aimingLine);
}

void SpearTipController::OnTriggerEnter(Collider& other) {
    if (const auto ordinary = other.GetComponent<IObjectSpearEnemyInteract>()) {
        ordinary->OnSpearEnemyInteract(*this, [this](EnemyBaseController& enemy, bool setRagdoll) {
            if (!setRagdoll) return;
            const bool isBoss(enemy.GetComponent<IBossInteract>());
            MoneyFlyManager::Instance()->ExperienceFly(enemy.GetTransform(), 1, ExperienceOrbScale, isBoss);
            // Runs after the experience orb, which starts from the enemy's transform, and before
            // the sound, whose step counts this enemy too.
            Skewer(enemy);
            PlayHitSound();
        });
    }
    if (const auto boss = other.GetComponent<IBossInteract>()) {
        boss->OnSpearEnemyInteract(*this, [this](EnemyBaseController& enemy, bool setRagdoll) {
            if (setRagdoll) Skewer(enemy);
        });
    }
    if (const auto prop = other.GetComponent<IStaticObjectInteract>()) {
        prop->OnInteract([] {
            ActionManager::OnShieldInteract.Raise();
            GameSound::Play(AudioType::ShieldBounce);
        });
    }
    if (const auto item = other.GetComponent<ICollectableInteract>()) item->OnCollect();
}

void SpearTipController::PlayHitSound() const {
    // The hit just counted is taken off, so a throw's first plays at step 0; two bodies on one tip
    // and one on another give 3 - 1 = 2.
    GameSound::Play(AudioType::EnemyHit, ThrowHits() - 1);
}

int SpearTipController::ThrowHits() const {
    int hits = 0;
    for (const auto& tip : GetTransform().Parent()->Children()) {
        if (const auto other = tip->Object().GetComponent<SpearTipController>()) hits += other->ChibiCount;
    }
    return hits;
}

void SpearTipController::Skewer(EnemyBaseController& enemy) {
    // Counted before it is placed, so the first body sits 0.3 along the tip and the third 0.9.
    ++ChibiCount;
    ActionManager::HitAnyEnemy = [] { return true; };
    const auto& body = enemy.enemyRenderer;
    GameManager::Instance().PrefabManager().GetRagdoll(enemy).SetDefaultRagdoll(
        enemy, enemy.killEnemyMoney, GetTransform(), Axis::Forward * (StackSpacing * ChibiCount),
        body ? body->SharedMaterials() : std::vector<MaterialPtr>());
    // Comes last, since the ragdoll is set up from the enemy and its materials.
    Destroy(enemy.Object());
}
