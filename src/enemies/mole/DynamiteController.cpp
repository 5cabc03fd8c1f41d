/*
 * Sends the dynamite off in two stages, hops to the landing point and then a straight roll down z,
 * and swaps it for an explosion when it breaks. The spin turns the mesh and the travel moves the
 * root, so neither disturbs the other.
 */
#include "enemies/mole/DynamiteController.h"

#include "framework/game/GameManager.h"
#include "framework/managers/ParticleManager.h"
#include "platform/tween/Tween.h"

namespace {

constexpr Vec3 Spin{0, -360, 0};
constexpr float SpinSeconds = 0.4f;
constexpr float HopHeight = 0.45f;
constexpr int Hops = 2;
constexpr float HopSeconds = 0.5f;
constexpr float RollDistance = 50;
constexpr float RollSeconds = 6;
constexpr float ExplosionSeconds = 3;

}  // namespace

void DynamiteController::Roll(Vec3 firstDropPos) {
    Activate();
    Tween::LocalRotate(mesh, Spin, SpinSeconds, RotateMode::LocalAxisAdd)
        .Eased(Ease::Linear)
        .Loops(Tween::Forever);
    Tween::Jump(GetTransform(), firstDropPos, HopHeight, Hops, HopSeconds).OnComplete([this] {
        // Relative to where the hops end: landing at z 10, it heads for z -40.
        Tween::MoveZ(GetTransform(), -RollDistance, RollSeconds).Relative().Eased(Ease::Linear);
    });
}

void DynamiteController::Break() {
    GameManager::Instance().ParticleManager().GetParticle(
        ParticleType::DynamiteExplosion, GetTransform().Position(), {.destroyTime = ExplosionSeconds});
    Destroy(Object());
}
