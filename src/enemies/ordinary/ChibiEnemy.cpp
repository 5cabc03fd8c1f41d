#include "enemies/ordinary/ChibiEnemy.h"

#include "enemies/core/Debris.h"

namespace {

constexpr float BurnSeconds = 2.5f;
constexpr Debris::Fade BurnAway{.seconds = 1, .delay = 2};

}  // namespace

void ChibiEnemy::TakeColor(const MaterialPtr& enemyColor) {
    OrdinaryEnemy::TakeColor(setMaterial ? enemyColor : nullptr);
}

void ChibiEnemy::FireSkill() {
    health = 0;
    CatchFire();
    ReportAfter(BurnSeconds);
    Debris::FadeAndDestroy(Object(), BurnAway);
}
