/*
 * Gives the basic walker its colour choice and its death by fire, in which it burns on the spot,
 * reports its death after 2.5 seconds and has faded out after 3.
 */
#include "enemies/ordinary/ChibiEnemy.h"

namespace {

constexpr float BurnSeconds = 2.5f;
constexpr Debris::Fade BurnFade{.seconds = 1, .delay = 2};

}  // namespace

void ChibiEnemy::TakeColor(const MaterialPtr& enemyColor) {
    OrdinaryEnemy::TakeColor(setMaterial ? enemyColor : nullptr);
}

void ChibiEnemy::FireSkill() {
    health = 0;
    CatchFire();
    BurnAway(BurnSeconds, BurnFade);
}
