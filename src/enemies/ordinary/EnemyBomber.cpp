#include "enemies/ordinary/EnemyBomber.h"

#include "enemies/ordinary/Bomb.h"

namespace {

constexpr float BurnSeconds = 3;
constexpr Debris::Fade BurnFade{.seconds = 1, .delay = 1};

}  // namespace

void EnemyBomber::DropTheBomb() {
    if (bomb) std::exchange(bomb, nullptr)->BombDrop(false);
}

void EnemyBomber::OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) {
    if (HasLeftField()) return;
    DropTheBomb();
    OrdinaryEnemy::OnSpearEnemyInteract(spear, callback);
}

void EnemyBomber::Lightning() {
    OrdinaryEnemy::Lightning();
    DropTheBomb();
}

Ref<RagdollEnemy> EnemyBomber::ExplodeRagdoll(Vec3 direction, float explodeForce) {
    DropTheBomb();
    return OrdinaryEnemy::ExplodeRagdoll(direction, explodeForce);
}

void EnemyBomber::FireSkill() {
    DropTheBomb();
    CatchFire();
    // It has vanished before the report is due, which aborts the report of a contact's second run. That of
    // the first run, whose handle is no longer held, is the one that arrives.
    BurnAway(BurnSeconds, BurnFade);
}
