/*
 * Raises an obstacle out of the ground and removes it in one of two ways. A hit gives its map
 * point back and puts a breakable copy in its place, while the end of the wave shrinks it away
 * whole. The rise is a tween under the stone's own id, so a hit can cut it short.
 */
#include "enemies/wizard/Stone.h"

#include "flow/map/LevelController.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/MaterialManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/managers/PrefabManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float BuriedDepth = 0.75f;
constexpr float RisenHeight = 0.5f;
constexpr float RiseSeconds = 1;
constexpr float DustScale = 0.5f;

constexpr Vec2 ShrinkDelay{0.2f, 0.35f};
constexpr float ShrinkSeconds = 0.5f;

}  // namespace

void Stone::OnCreate() {
    stoneCollider = GetComponent<Collider>();
    stonePalette = GameManager::Instance().MaterialManager().colorSet.stoneColorPalette;
    GetComponent<Renderer>()->SetMaterial(stonePalette.outerMaterial);
    ActionManager::OnWaveCompleted.Attach(this, &Stone::OnWaveComplete);
}

void Stone::Init(const Ref<SpecialPoint>& point) {
    stonePoint = point;
    const Vec3 ground = GetTransform().Position();
    // The object's position on entry is taken as ground level. From a ground at 0 the stone starts
    // at -0.75 and climbs to 0.5, which is 1.25 units in one second.
    const Vec3 target = ground + Axis::Up * RisenHeight;
    GameManager::Instance().ParticleManager().GetParticle(
        ParticleType::StoneEffect, target, {.scale = Vec3(DustScale), .destroyTime = RiseSeconds});
    // OnInteract kills this tween by its id. The kill handler then puts the stone at full height,
    // so one hit halfway up does not leave its fragments half buried.
    Tween::Move(GetTransform(), target, RiseSeconds)
        .From(ground + Axis::Down * BuriedDepth)
        .Eased(Ease::Linear)
        .Unscaled()
        .Id(*this)
        .OnKill([this, target] { GetTransform().SetPosition(target); });
}

void Stone::OnInteract(const std::function<void()>& callback) {
    // Destroy() does not take the stone away at once, so a second hit could still arrive; the
    // disabled collider turns it back before the callback runs.
    if (!stoneCollider || !stoneCollider->IsEnabled()) return;

    if (callback) callback();
    stoneCollider->SetEnabled(false);
    // Must come before CreateBreakableStone, which is handed this transform and needs the final
    // height.
    Tween::Kill(*this);
    Haptics::Play(HapticImpact::Soft);
    if (stonePoint) stonePoint->GetComponentInParent<LevelController>()->AddSpecialPoint(stonePoint);
    GameManager::Instance().PrefabManager().CreateBreakableStone(GetTransform(), stonePalette);
    Destroy(Object());
}

void Stone::OnWaveComplete() {
    ActionManager::OnWaveCompleted.Detach(this, &Stone::OnWaveComplete);
    // The random delay keeps the stones from shrinking in step. They are gone 0.7 to 0.85 seconds
    // after the wave ends.
    Tween::Scale(GetTransform(), 0, ShrinkSeconds)
        .Delay(Random::Range(ShrinkDelay))
        .Eased(Ease::InOutQuart)
        .Unscaled()
        .OnComplete([this] { Destroy(Object()); });
}
