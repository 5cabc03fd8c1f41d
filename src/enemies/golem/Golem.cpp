/*
 * Runs two independent streams of stones. Thrown ones follow the animation: BeginThrow puts a
 * stone in the hand, and the clip events release it and end the throw. Those from the gates come
 * from a sequence of their own, which lasts from the first frame until the game ends. Both kinds
 * are set rolling by RollingStone::ActivateStone.
 */
#include "enemies/golem/Golem.h"

#include "enemies/golem/RollingStone.h"
#include "flow/map/LevelController.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "platform/core/Random.h"

namespace {

constexpr float GateStoneScale = 2;
constexpr int ShortestJump = 7;
constexpr int LongestJump = 9;

/// After a jump back it either rests for long, or throws almost at once.
float CooldownAfterJump() {
    constexpr float RestChance = 0.5f;
    constexpr float RestSeconds = 40;
    constexpr Vec2 QuickSeconds{0.3f, 0.6f};
    // A roll of 0.4 gives 40 seconds of rest; a roll of 0.8 gives a wait between 0.3 and 0.6
    // seconds.
    return Random::Value() <= RestChance ? RestSeconds : Random::Range(QuickSeconds);
}

}  // namespace

void Golem::BindClipEvents(EnemyAnimatorController& clips) {
    BindBlow(clips, "GolemSendStone", [this] { SendStone(); });
    clips.Bind("GolemEndThrowing", [this] { EndThrowingProcess(); });
    BindStrike(clips, "OnGolemHitBase", [this] { JumpBack(); });
}

void Golem::OnFirstFrame() {
    ThrowingBoss::OnFirstFrame();
    drops = StartSequence(DropStones());
}

void Golem::GameEnd() {
    ThrowingBoss::GameEnd();
    // This sequence has its own handle and must be stopped here, or it would sleep on until its
    // next check of the game.
    drops.Stop();
}

Sequence Golem::DropStones() {
    const Ref<LevelController> map = ActionManager::LevelController();
    while (GameManager::Instance().ExecuteGame() && !map->SpawnGates().empty()) {
        // The gates are read anew each round, since the list may change during the wait. The loop
        // has just checked that it is not empty, so there is one to pick.
        const auto& gates = map->SpawnGates();
        DropStoneAt(gates[Random::Range(0, static_cast<int>(gates.size()))]->GetTransform().Position());
        co_await Seconds(Random::Range(stoneSpawnCooldownRange));
    }
}

void Golem::DropStoneAt(Vec3 gate) const {
    SceneObject& stone = Instantiate(rollingStone, {.position = gate});
    stone.GetTransform().SetLocalScale(Vec3(GateStoneScale));
    stone.GetComponent<RollingStone>()->ActivateStone(true);
}

void Golem::BeginThrow() {
    Hold(rollingStone, stonePoint, [this] { HaltAndFaceBase(AnimationType::GolemStoneThrow); });
}

void Golem::SendStone() {
    const Ref<SceneObject> stone = Release();
    // The clip event may arrive when the hand is empty, and then nothing is thrown.
    if (!stone) return;
    stone->GetComponent<RollingStone>()->ActivateStone(true);
}

void Golem::SurviveSpear(SpearTipController& spear) {
    ThrowingBoss::SurviveSpear(spear);
    ShowHitDebris();
}

void Golem::OnBaseInteract() {
    ThrowingBoss::OnBaseInteract();
    BeginBaseAttack(AnimationType::GolemBaseAttack);
}

void Golem::JumpBack() {
    JumpBackBy(WholeUnits(ShortestJump, LongestJump),
               [this] { ReturnToField(AnimationType::GolemWalk, CooldownAfterJump()); });
}
