/*
 * Keeps the health of the player's base and turns hits into feedback, a lost game or a helpful
 * heart. Arm loads the saved health when the game starts and only then begins to listen for hits.
 * A hit goes through BaseInteract, which either raises the failure or asks for the game status to
 * be checked. The health bar has a target scale that AimHealthBar sets and OnFixedUpdate
 * approaches. A revive refills the health and clears the enemies nearby.
 */
#include "flow/base/BaseController.h"

#include "enemies/core/EnemyBaseController.h"
#include "flow/camera/CameraMovement.h"
#include "flow/map/LevelController.h"
#include "flow/map/MapMarkers.h"
#include "flow/pickups/CollectableItem.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float BarFollowShare = 0.1f;

constexpr float FallenY = -0.68f;
constexpr float FallSeconds = 0.2f;

constexpr float ReviveParticleSeconds = 7;
constexpr float ReviveDelay = 1;
constexpr float ReviveRadius = 11;

}  // namespace

void BaseController::OnFirstFrame() {
    canSpawnHeart = PrefManager::GetLevel() >= RemoteManager::Instance().HeartStartLevel();

    GameManager::Instance().GameStart.Attach(this, &BaseController::Arm);
    // Saves the health on the way to the next level, where Arm reads it back.
    ActionManager::OnNextLevelCalled.Attach(this, [this] { PrefManager::SetBaseHealth(baseHealth); });
    ActionManager::OnRevive.Attach(this, [this] { StartSequence(Revive()); });
    ActionManager::OnWaveLoaded.Attach(this, [this] { canSpawnHeart = true; });
}

void BaseController::Arm() {
    baseHealth = PrefManager::GetBaseHealth();
    ActionManager::OnEnemyHitBase.Attach(this, &BaseController::BaseInteract);
    GameManager::Instance().GameFail.Attach(this, &BaseController::ModeDownRail);
    ActionManager::OnChapterFinish.Attach(this, &BaseController::StopContacts);
    AimHealthBar();
    // Set directly, so the bar starts at the saved health and does not slide to it.
    healthBar->SetLocalScale(healthBarTargetScale);
}

void BaseController::OnFixedUpdate() {
    // Covers a tenth of the remaining gap per fixed step: from 1 towards 0.5 it goes to 0.95, then
    // 0.905.
    healthBar->SetLocalScale(Lerp(healthBar->LocalScale(), healthBarTargetScale, BarFollowShare));
}

void BaseController::OnTriggerEnter(Collider& other) {
    if (const auto attacker = other.GetComponent<IBaseInteract>()) attacker->OnBaseInteract();
}

void BaseController::SetBaseMaterial(std::vector<MaterialPtr> mats) {
    baseGroundRenderer->SetMaterials(std::move(mats));
}

void BaseController::HealBase(float healAmount) {
    baseHealth = std::clamp(baseHealth + healAmount, 0.f, FullHealth);
    AimHealthBar();
}

void BaseController::CollectableHeartRegen(int regenValue) {
    // Infinity is cut down to FullHealth by the clamp in HealBase, so a full heal needs no path of
    // its own.
    HealBase(regenValue == FullRegen ? std::numeric_limits<float>::infinity() : regenValue);
}

void BaseController::AimHealthBar() {
    // Clamped because a hard hit can take `baseHealth` below zero, and the bar must not turn
    // inside out.
    healthBarTargetScale.x = Clamp01(baseHealth / FullHealth);
}

void BaseController::BaseInteract(EventMessageType source, float damage) {
    // The shield is a percentage: a value of 25 turns 20 damage into 15. Above 100 the share stops
    // at 0, so a strong shield cannot make a hit heal.
    const float taken = damage * std::max(100 - shieldSkillData->value, 0.f) / 100;
    // Reported before the subtraction, since the event takes the health both before and after the
    // hit.
    AnalyticsManager::Instance().BaseEvent(-taken, baseHealth, baseHealth - taken, source);
    baseHealth -= taken;
    CameraMovement::Instance()->Shake();
    GameSound::Play(AudioType::BaseHit);
    Haptics::Play(HapticImpact::Soft);
    AimHealthBar();

    const bool isPlaying =
        GameManager::Instance().ExecuteGame() && GameManager::GameState() != GameState::GameStopped;
    // A base at zero fails only while the game is being played. Hits that land after the failure
    // take the other branch and do not raise it again.
    if (baseHealth <= 0 && isPlaying) {
        AnalyticsManager::Instance().Fail_level_Event();
        ActionManager::OnGameFail.Raise();
        // Jumps to the final value, so the bar does not lag behind the defeat.
        healthBar->SetLocalScale(healthBarTargetScale);
    } else {
        PlaceHeartIfDue();
        ActionManager::CheckGameStatus.Raise();
    }
}

void BaseController::PlaceHeartIfDue() {
    if (!canSpawnHeart || baseHealth > RemoteManager::Instance().HeartSpawnHPValue()) return;
    // Cleared before a point is looked for, so a wave with no free point uses up its chance. The
    // next loaded wave sets it again.
    canSpawnHeart = false;
    const auto point = ActionManager::LevelController()->GetSpecialPoint(SpecialPointType::HeartPoint);
    if (!point) return;
    const PrefabManager& factory = GameManager::Instance().PrefabManager();
    // The heart is told which map point it occupies.
    factory.GetCollectableItem(CollectableItemType::Heart, point->GetTransform()).SpecialPoint = point;
}

void BaseController::StopContacts() {
    interactColliderPivot->Object().SetActive(false);
}

void BaseController::ModeDownRail() {
    StopContacts();
    Tween::LocalMoveY(GetTransform(), FallenY, FallSeconds).Eased(Ease::Linear);
    GameSound::Play(AudioType::BaseFall);
}

Sequence BaseController::Revive() {
    baseHealth = FullHealth;
    GameManager::Instance().ParticleManager().GetParticle(
        ParticleType::ReviveParticle, GetTransform().Position(), {.destroyTime = ReviveParticleSeconds});
    GameSound::Play(AudioType::Revive);
    // Waits in real time, so a slowed or stopped game clock does not hold up the revive.
    co_await RealSeconds(ReviveDelay);

    // Play resumes before the enemies are cleared, so what their deaths set off finds the game
    // running.
    GameManager::SetGameState(GameState::GameContinue);
    KillNearestEnemies();
    AimHealthBar();
    // The strike that felled the base may have been the last enemy's.
    ActionManager::CheckGameStatus.Raise();
}

void BaseController::KillNearestEnemies() {
    for (const auto& collider : Physics::OverlapSphere(GetTransform().Position(), ReviveRadius)) {
        // The list was made before the loop, and an earlier OnRevive may have destroyed or
        // disabled a collider in it.
        if (!collider || !collider->IsEnabled()) continue;
        if (const auto enemy = collider->GetComponent<EnemyBaseController>()) enemy->OnRevive();
        // Props get the call too and decide for themselves what it means; a Stone ignores it.
        if (const auto prop = collider->GetComponent<IStaticObjectInteract>()) prop->OnRevive();
    }
}
