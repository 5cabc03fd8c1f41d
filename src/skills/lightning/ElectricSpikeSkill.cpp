/*
 * Sends a spike from the spear tip through a chain of enemies, nearest first, when the spear
 * starts to return. Activate takes the hub's enemies, seats the spike on the spear and starts the
 * sequence, which flies to a target, strikes, pauses and picks the next. The chain ends when its
 * strikes are used up, no enemy is left or the wave completes. Each of these runs EndChain, which
 * hides the spike, puts it back on the spear and reports completion.
 */
#include "skills/lightning/ElectricSpikeSkill.h"

#include "enemies/core/EnemyBaseController.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace {

constexpr Vec3 SeatOnSpear{0, 0, -0.85f};
constexpr float StrikeEffectSeconds = 1;

}  // namespace

ElectricSpikeSkill::ElectricSpikeSkill() : ShotSkill(ActionManager::OnArrowStartToReturn) {}

void ElectricSpikeSkill::Initilialize() {
    ShotSkill::Initilialize();
    Ride(ActionManager::SpearTipTransform(), SeatOnSpear);
    ActionManager::OnWaveCompleted.Attach(this, &ElectricSpikeSkill::OnWaveCompleted);
    // The end of a wave hides the spike, but leaves it armed.
    ActionManager::OnWaveStarted.Attach(this, [this] {
        if (IsArmed()) SitOnSpear();
    });
}

void ElectricSpikeSkill::SitOnSpear() {
    arc->SetEnabled(false);
    startParent = ActionManager::SpearTipTransform();
    Ride(startParent, SeatOnSpear);
    Object().SetActive(true);
}

void ElectricSpikeSkill::Activate() {
    enemies = ActionManager::Enemies();
    pierceAmount = skillData->count;
    // Counts the strikes still to come: a count of 3 lets the chain strike three enemies.
    pierceIndex = pierceAmount;
    SitOnSpear();
    // A chain still under way is stopped first, because two would share the same enemy list and
    // strike counter.
    spikeCoroutine.Stop();
    spikeCoroutine = StartSequence(Electric());
}

Sequence ElectricSpikeSkill::Electric() {
    // Let go of the spear, or the spear's own movement would carry the spike along during its
    // flight.
    GetTransform().SetParent(nullptr);
    arc->SetEnabled(true);
    while (const Ref<EnemyBaseController> target = GetClosestEnemy()) {
        float distance = Face(*target);
        // The target is tested at every step, since it may be destroyed while the sequence waits.
        while (distance > distanceThresHold && target) {
            distance = SpikeMove(*target);
            co_await NextFixedStep();
        }
        if (distance > distanceThresHold) continue;  // It died on the way, which costs no strike.

        Strike(target);
        co_await Seconds(delayBetweenTargets);
        if (--pierceIndex <= 0) break;
    }
    EndChain();
}

// Drops enemies that are gone or whose collider is off, then takes the nearest out of the list, so
// one chain doesn't pick the same enemy twice. An empty result ends the chain.
Ref<EnemyBaseController> ElectricSpikeSkill::GetClosestEnemy() {
    std::erase_if(enemies, [](const auto& enemy) {
        return !enemy || !enemy->myCollider || !enemy->myCollider->IsEnabled();
    });
    if (enemies.empty()) return {};

    const Vec3 here = GetTransform().Position();
    const auto nearest = std::ranges::min_element(
        enemies, {}, [here](const auto& enemy) { return Distance(here, enemy->Position()); });
    const Ref<EnemyBaseController> chosen = *nearest;
    enemies.erase(nearest);
    return chosen;
}

// Turns the spike at its own height, so it doesn't tilt, and returns the level distance. A target
// already within the threshold is struck without a flight.
float ElectricSpikeSkill::Face(const EnemyBaseController& target) {
    const Vec3 here = GetTransform().Position();
    const Vec3 level{target.Position().x, here.y, target.Position().z};
    GetTransform().LookAt(level);
    return Distance(here, level);
}

// Flies at the middle of the visible body when there is one, otherwise at the enemy's position.
// The distance returned is the one before the move: from 1.2 away with a lerpAmount of 0.5,
// successive steps return 1.2, 0.7 and 0.2.
float ElectricSpikeSkill::SpikeMove(const EnemyBaseController& target) {
    Vec3 aim = target.Position();
    if (const auto body = target.GetComponentInChildren<Renderer>()) aim.y = body->GetBounds().Center().y;
    const Vec3 here = GetTransform().Position();
    GetTransform().SetPosition(MoveTowards(here, aim, lerpAmount));
    return Distance(here, aim);
}

void ElectricSpikeSkill::Strike(const Ref<EnemyBaseController>& target) {
    GameManager::Instance().ParticleManager().GetParticle(
        ParticleType::ElectricDeath, GetTransform().Position(), {.destroyTime = StrikeEffectSeconds});
    GameSound::Play(AudioType::Lightning);
    // The hit lands halfway through the pause, before the spike moves on or the chain ends. With a
    // delay of 0.2 seconds that is 0.1 after the effect.
    Defer(delayBetweenTargets / 2, [this, target] { FlashEnemy(target); });
}

void ElectricSpikeSkill::FlashEnemy(const Ref<EnemyBaseController>& target) {
    // The enemy may have gone since the strike was scheduled.
    if (target) target->OnSkillInteract(SkillType::Lightning, skillData.get(), {});
}

void ElectricSpikeSkill::OnWaveCompleted() {
    // Stopped before EndChain, so the sequence cannot move the spike or complete a second time
    // afterwards.
    spikeCoroutine.Stop();
    EndChain();
}

void ElectricSpikeSkill::EndChain() {
    Hide();
    Ride(ActionManager::SpearTipTransform(), SeatOnSpear);
    enemies.clear();
    OnComplete();
}
