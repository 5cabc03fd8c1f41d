/*
 * Burns the skeleton in sequence and not at once: it lies in flames for 3 seconds, reports its
 * death, and only then begins to fade.
 */
#include "enemies/ordinary/EnemyFast.h"

namespace {

constexpr float BurnSeconds = 3;
constexpr Debris::Fade BurnFade{.seconds = 1, .delay = 1};

}  // namespace

void EnemyFast::FireSkill() {
    CatchFire();
    fireKillRun = Defer(BurnSeconds, [this] {
        OnDie();
        // Reporting the death may already have destroyed it.
        if (!IsDestroyed()) Debris::FadeAndDestroy(Object(), BurnFade);
    });
}
