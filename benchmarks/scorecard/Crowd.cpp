/*
 * Keeps a running game under a steady load, so that its frames can be compared. The constructor
 * gets past the start card, buys the skills and runs the warm-up; after that the caller drives
 * each frame. Replenish sees to the ragdolls, the walkers and the finger, and RunFrame advances
 * the game and the frame counter. That counter sets the rhythm of the throws, so they go on only
 * while Replenish is called before each frame.
 */
#include "Crowd.h"

#include <algorithm>

#include "enemies/core/EnemyBaseController.h"
#include "enemies/core/RagdollEnemy.h"
#include "flow/spawning/EnemySpawner.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/MaterialManager.h"
#include "framework/managers/PrefabManager.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "skills/slots/SkillScriptable.h"

namespace {

constexpr int Level = 7;
constexpr int Ragdolls = 30;
constexpr SkillType Skills[] = {SkillType::ArrowRain, SkillType::Fire, SkillType::Minion, SkillType::Orb,
                                SkillType::SpikeLog};
/// Drawn from evenly, so the commonest kind is there several times.
constexpr EnemyType Kinds[] = {EnemyType::ChibiEnemy, EnemyType::ChibiEnemy, EnemyType::ChibiEnemy,
                               EnemyType::EnemyFast, EnemyType::EnemyGiant};

constexpr float NearTheBase = 3;
constexpr float BlowForce = 150;
constexpr int WarmUpFrames = 150;
constexpr int FramesPerThrow = 80;
constexpr int FramesOfPull = 10;

// An empty reference counts as gone, so callers need no check of their own.
bool IsOnField(const Ref<EnemyBaseController>& enemy) {
    return enemy && !enemy->HasLeftField();
}

}  // namespace

Crowd::Crowd(int walkers) : game(Level), walkerCount(walkers) {
    StartWave();
    for (const SkillType type : Skills) {
        const SkillDataPtr record = ActionManager::GetSkillData(type);
        ActionManager::GetSkillScriptable(type)->PurchaseOrUpgrade(*record);
        ActionManager::OnSkillPurchasedOrUpdate.Raise(record);
    }
    // The frames that StartWave ran count towards the 150, since they raised the same counter.
    while (frame < WarmUpFrames) {
        Replenish();
        RunFrame();
    }
}

void Crowd::StartWave() {
    Scene::FindFirst<EnemySpawner>()->SetEnabled(false);
    // The start card answers a tap once it has been on screen for a moment.
    for (double shown = 0; shown < EventSystem::SeenSeconds; shown += Time::FixedDeltaTime) RunFrame();
    finger.Tap(Screen::Size() / 2.f);
    RunFrame();
    RunFrame();
    // Both would open a panel that stops time.
    ActionManager::OnExperienceCollect.Clear();
    ActionManager::OnCollectableItemInteract.Clear();
}

void Crowd::Replenish() {
    if (!GameManager::Instance().ExecuteGame() || Time::Scale() != 1)
        throw std::runtime_error("The crowd's wave has stopped.");
    // These two may take walkers off the field, so they come before the count, and the gaps are
    // filled in the same call.
    KeepRagdolls();
    ClearTheBase();
    while (std::ranges::count_if(ActionManager::Enemies(), IsOnField) < walkerCount) SpawnWalker();
    Throw();
}

void Crowd::RunFrame() {
    game.RunFrame(Time::FixedDeltaTime);
    ++frame;
}

// One a frame, so that they are of all ages.
void Crowd::KeepRagdolls() {
    const auto ragdolls = Scene::FindAll<RagdollEnemy>();
    const auto& enemies = ActionManager::Enemies();
    if (std::ssize(ragdolls) < Ragdolls && !enemies.empty()) {
        const Ref<EnemyBaseController> victim = enemies[chance.Range(0, static_cast<int>(enemies.size()))];
        if (victim) victim->ExplodeRagdoll(victim->Backward(), BlowForce);
    }

    // The oldest go when the skills kill too many. Those on the spear have yet to report.
    auto surplus = std::ssize(ragdolls) - Ragdolls;
    // With 33 ragdolls the surplus is 3, and the first three that are not skewered go. Skewered
    // ones are passed over without using it up. With 30 or fewer nothing is destroyed.
    for (const auto& ragdoll : ragdolls) {
        const bool skewered = !ragdoll->spearConnectPart->IsBelow(ragdoll->GetTransform());
        if (!skewered && surplus-- > 0) DestroyNow(ragdoll->Object());
    }
}

void Crowd::ClearTheBase() {
    // The loop walks a copy, so the event's handlers may change the list meanwhile.
    for (const auto& enemy : std::vector(ActionManager::Enemies())) {
        if (!IsOnField(enemy) || enemy->Position().z > NearTheBase) continue;
        // Raised before the object is destroyed, so that handlers still get a live enemy.
        ActionManager::OnEnemyRemove.Raise(enemy, 0);
        DestroyNow(enemy->Object());
    }
}

void Crowd::SpawnWalker() {
    const auto& path = ActionManager::LevelPath();
    Vec3 place;
    // Draws again until the point lies at z = 6 or beyond, twice the distance at which
    // ClearTheBase takes walkers away. The path must have such a point, or the loop would not end.
    while (place.z < 2 * NearTheBase)
        place = path[chance.Range(0, static_cast<int>(path.size()))]->Position();

    const GameManager& managers = GameManager::Instance();
    const EnemyType kind = Kinds[chance.Range(0, static_cast<int>(std::size(Kinds)))];
    managers.PrefabManager().GetEnemy(kind, place, {}).Init(managers.MaterialManager().enemyColor);
}

void Crowd::Throw() {
    // The finger goes down at frame 160, up at 170 and down again at 240.
    if (frame % FramesPerThrow == 0) finger.Press(Screen::Size() / 2.f);
    if (frame % FramesPerThrow == FramesOfPull) finger.Lift();
}
