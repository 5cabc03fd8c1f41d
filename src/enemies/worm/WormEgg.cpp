/*
 * Turns a landed egg into a brood, or just into broken shell. Init stores what the hatching needs
 * and triggers the break animation, whose event calls BreakTheEgg. Both that path and OnRevive go
 * through DestroyShell, which takes the egg off its mother's list and scatters the pieces. The end
 * of the wave destroys the egg with neither shell nor brood.
 */
#include "enemies/worm/WormEgg.h"

#include "enemies/core/Debris.h"
#include "enemies/ordinary/EnemyWormUnit.h"
#include "enemies/worm/EnemyWormBoss.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float HopHeight = 2;
constexpr float HopSeconds = 0.75f;

constexpr int ShellScatter = 4;
constexpr float LeastShellLift = 3;
constexpr float MostShellLift = 6;
constexpr float MostShellSpin = 40;
constexpr Debris::Fade ShellFade{.seconds = 1.25f, .ease = Ease::InSine};

void Fling(SceneObject& shell) {
    // Supplies the body that the impulse and the spin below act on.
    Rigidbody& body = Debris::Loosen(shell);
    body.AddImpulse({Random::Range(float{-ShellScatter}, float{ShellScatter}),
                     Random::Range(LeastShellLift, MostShellLift),
                     Random::Range(-ShellScatter, ShellScatter)});
    body.SetAngularVelocity(
        {Random::Range(-MostShellSpin, MostShellSpin), Random::Range(-MostShellSpin, MostShellSpin), 0});
    Debris::FadeAndDestroy(shell, ShellFade);
}

}  // namespace

void WormEgg::OnCreate() {
    eggAnimator->OnClipEvent("BreakTheEgg", this, [this] { BreakTheEgg(); });
    ActionManager::OnWaveCompleted.Attach(this, [this] { Destroy(Object()); });
}

void WormEgg::Init(int broodSize, Vec2 xLevelBounds, float minZBound, const Ref<EnemyWormBoss>& thrower) {
    unitCount = broodSize;
    hatchArea = {xLevelBounds, minZBound};
    mother = thrower;
    // Triggered last, since the clip's event leads to HatchUnit, which reads the count and the
    // area set above.
    eggAnimator->SetTrigger("EggBreak");
}

void WormEgg::BreakTheEgg() {
    // The egg lasts until the end of the frame after OnRevive, so the flag stops a clip event in
    // that time from hatching it and breaking the shell twice.
    if (!GameManager::Instance().ExecuteGame() || isOnRevive) return;
    // The egg is only marked for destruction here, so HatchUnit can still read its position.
    DestroyShell();
    for (int i = 0; i < unitCount; ++i) HatchUnit();
}

void WormEgg::HatchUnit() const {
    const Vec3 here = GetTransform().Position();
    const Vec3 target = Landing::Around(here, eggRadius, hatchArea);
    const auto unit = Instantiate(wormUnitPrefab, {.position = here}).GetComponent<EnemyWormUnit>();
    unit->Init(nullptr);
    // The unit starts inside the egg and hops out to its place; EggInit waits until it has landed.
    Tween::Jump(unit->GetTransform(), target, HopHeight, 1, HopSeconds).OnComplete([unit] {
        unit->EggInit();
    });
}

void WormEgg::OnRevive() {
    isOnRevive = true;
    DestroyShell();
}

void WormEgg::DestroyShell() {
    // There is no mother before Init, or once she has gone. An egg broken in the air therefore
    // does not remove itself from her list.
    if (mother) mother->RemoveMe(this);
    SceneObject& broken = Instantiate(
        brokenEgg, {.position = GetTransform().Position(), .rotation = GetTransform().Rotation()});
    // The list is taken before any piece is flung, so changes to the parent's children cannot
    // upset the loop.
    const std::vector<Ref<Transform>> shells = broken.GetTransform().Children();
    for (const auto& shell : shells) Fling(shell->Object());
    // The pieces must have left this parent by now, or they would be destroyed along with it.
    Destroy(broken);
    Destroy(Object());
}
