/*
 * Drives a boss that alternates between walking and throwing eggs until it reaches the base.
 * LayEggs halts it and starts the throwing clip, and that clip's events release the egg and set it
 * walking again. At the base the cycle is stopped for the bite, and JumpBack starts it afresh. The
 * worm lists the eggs it has thrown, and they take themselves off the list through RemoveMe.
 */
#include "enemies/worm/EnemyWormBoss.h"

#include "enemies/core/Payout.h"
#include "enemies/worm/WormEgg.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float WalkPlayback = 0.1f;
constexpr float EggAttackPlayback = 0.5f;

constexpr float EggSidewaysReach = 3;
constexpr float NearestEgg = 2;
constexpr float FarthestEgg = 4;
constexpr float EggArcHeight = 6;
constexpr float EggFlightSeconds = 1;
constexpr Vec3 EggTumble{-360, 0, 0};

constexpr Vec2 SlideDistance{7, 10};  ///< Least and most.
constexpr float SlideSeconds = 1;

}  // namespace

void EnemyWormBoss::Init(const MaterialPtr& enemyColor) {
    BossEnemyBase::Init(enemyColor);
    StartAttackCycle(LayEggs());
    killEnemyMoney = totalEnemyMoney = Payout::MultipliedBossMoney();
}

void EnemyWormBoss::BindClipEvents(EnemyAnimatorController& clips) {
    BindBlow(clips, "ThrowEgg", [this] { ThrowEgg(); });
    clips.Bind("WormMoveOn", [this] { MoveOn(); });
    BindStrike(clips, "OnWormHitBase", [this] { JumpBack(); });
}

Sequence EnemyWormBoss::LayEggs() {
    while (true) {
        // With a wait on both sides of the halt, attacks start 3.5 seconds apart at the default
        // cooldown of 1.75, and the first one 1.75 seconds after the cycle starts.
        co_await Seconds(attackCooldown);
        // Nothing in this loop gives the speed back. That is left to the clip event "WormMoveOn",
        // through MoveOn.
        speed = 0;
        WindUp(AnimationType::WormBossEggAttack, EggAttackPlayback);
        co_await Seconds(attackCooldown);
    }
}

void EnemyWormBoss::ThrowEgg() {
    const Ref<WormEgg> egg =
        Instantiate(eggPrefab, {.position = eggPoint->Position()}).GetComponent<WormEgg>();
    // Listed from the moment it is thrown, so that OnRevive can also break an egg still in flight,
    // which has no mother set yet.
    myChilds.push_back(egg);

    // The flight belongs to the egg, and so goes on if the worm dies.
    Transform& flying = egg->GetTransform();
    Tween::Rotate(flying, EggTumble, EggFlightSeconds, RotateMode::LocalAxisAdd).Eased(Ease::OutSine);
    Tween::Jump(flying, PickLandingPoint(), EggArcHeight, 1, EggFlightSeconds)
        .OnComplete([this, egg, mother = Ref<EnemyWormBoss>(this)] {
            egg->Init(wormUnitAmount, levelBounds, minZBound, mother);
        });
}

Vec3 EnemyWormBoss::PickLandingPoint() const {
    // The z offset is negative, so the egg lands 2 to 4 units ahead and up to 3 to either side.
    const Vec3 offset{Random::Range(-EggSidewaysReach, EggSidewaysReach), 0,
                      Random::Range(-FarthestEgg, -NearestEgg)};
    // Clamped before the ground is looked up, so the height belongs to the final place. With
    // bounds of -4 to 4, a worm at x = 2 that draws an offset of 3 lands its egg at 4, not 5.
    return Landing::OnGround(Landing::Area{levelBounds, minZBound}.Clamp(Position() + offset), groundLayer);
}

void EnemyWormBoss::MoveOn() {
    SetAnimation(AnimationType::WormBossWalk, WalkPlayback);
    SetSpeed(DefaultSpeed);
}

void EnemyWormBoss::OnBaseInteract() {
    BossEnemyBase::OnBaseInteract();
    // Otherwise LayEggs could start an egg attack in the middle of the bite. JumpBack starts the
    // cycle again.
    StopAttackCycle();
    speed = 0;
    WindUp(AnimationType::WormBossBaseAttack);
}

void EnemyWormBoss::JumpBack() {
    SlideBackBy(Random::Range(SlideDistance), SlideSeconds, [this] {
        SetDestinationPointToClosest();
        SetAnimation(AnimationType::WormBossWalk);
        SetSpeed(DefaultSpeed);
        StartAttackCycle(LayEggs());
    });
}

void EnemyWormBoss::OnRevive() {
    BossEnemyBase::OnRevive();
    // The list is emptied before the loop because a breaking egg calls RemoveMe, which would
    // otherwise erase from the vector being walked.
    for (const auto& egg : std::exchange(myChilds, {})) {
        if (egg) egg->OnRevive();
    }
}

void EnemyWormBoss::RemoveMe(const Ref<WormEgg>& egg) {
    std::erase(myChilds, egg);
}
