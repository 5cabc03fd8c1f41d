/*
 * Handles a goblin that may catch fire while still tumbling. Landing starts the run even for a
 * burning one, overriding the halt that the fire imposed, and a delayed step then stops it.
 */
#include "enemies/ordinary/GoblinUnit.h"

namespace {

constexpr float RollAnimationSpeed = 2;
constexpr float BurningRunSeconds = 0.5f;
constexpr float FlameScale = 0.7f;
constexpr float FlameSeconds = 2.3f;
constexpr float BurnSeconds = 2.5f;
constexpr Debris::Fade BurnFade{.seconds = 1.1f, .delay = 1.5f, .ease = Ease::OutSine};

}  // namespace

void GoblinUnit::Init(const MaterialPtr& enemyColor) {
    OrdinaryEnemy::Init(enemyColor);
    setLookAt = false;
    SetAnimation(AnimationType::GoblinRoll, RollAnimationSpeed);
}

void GoblinUnit::RunGoblinRun() {
    SetAnimation(AnimationType::GoblinUnitWalk, 1);
    SetSpeed(defaultSpeed);
    SetDestinationPointToClosest();
    setLookAt = true;
    if (!amIOnFire) return;

    Defer(BurningRunSeconds, [this] {
        // The burning body is gone 2.6 seconds after it caught fire. One that lands 2.3 seconds in
        // is no longer there when this runs at 2.8.
        if (IsDestroyed()) return;
        SetAnimation(AnimationType::FireDead, 1);
        speed = 0;
    });
}

void GoblinUnit::FireSkill() {
    health = 0;
    CatchFire({.scale = Vec3(FlameScale), .destroyTime = FlameSeconds});
    BurnAway(BurnSeconds, BurnFade);
}
