/*
 * Flies a spear along a tweened arc that ends in one of two ways. A hit that the enemy accepts
 * stops the tween and makes the spear the enemy's child; reaching the end of the path leads to the
 * fade and then to destruction. The tween carries the spear as its id, which is how the hit finds
 * it.
 */
#include "skills/arrowrain/FeverSpear.h"

#include "foundation/graphics/MaterialExt.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "skills/slots/SkillContact.h"

namespace {

constexpr float ArcHeight = 2.5f;
constexpr float LandingY = -0.5f;

constexpr float RestSeconds = 1;
constexpr float FadeSeconds = 1;
constexpr float LingerSeconds = 0.2f;

constexpr float StraightDistance = 150;
constexpr float StraightSeconds = 10;

}  // namespace

void FeverSpear::Move(float delay, Vec2 RangeLimits, std::function<void()> callback) {
    arrowCollider = GetComponent<Collider>();
    const float range = Random::Range(RangeLimits);
    const Vec3 start = GetTransform().LocalPosition();
    const Vec3 peak{start.x, start.y + ArcHeight, (range - start.z) / 2};
    const Vec3 landing{start.x, LandingY, range};

    // At a speed of 30, a landing at Z 60 makes a flight of 2 seconds, after the delay.
    Tween::Path(GetTransform(), {peak, landing}, range / speed,
                {.type = PathType::CatmullRom, .space = Space::Local, .lookAlong = true})
        .Eased(Ease::Linear)
        .Delay(delay)
        .Id(*this)
        .OnComplete([this, callback = std::move(callback)] {
            if (callback) callback();
            if (arrowCollider->IsEnabled()) FadeAway();
        });
}

void FeverSpear::OnTriggerEnter(Collider& other) {
    SkillContact::HitEnemy(other, SkillType::ArrowRain, nullptr,
                           [&](EnemyBaseController&) { StickIn(other.GetTransform()); });
}

void FeverSpear::StickIn(Transform& target) {
    // Left running, the path would go on moving the spear, by then in the enemy's local space.
    Tween::Kill(*this);
    GetTransform().SetParent(target);
    arrowCollider->SetEnabled(false);
}

void FeverSpear::FadeAway() {
    // A fallen spear must not hit enemies that walk over it while it fades.
    arrowCollider->SetEnabled(false);
    Varnook::MaterialExt::FadeMaterials(GetComponentInChildren<MeshRenderer>(), 0, FadeSeconds, RestSeconds,
                                        Ease::Linear, *this, [this] { Destroy(Object(), LingerSeconds); });
}

// The distance is relative to where the spear stands: 150 units in 10 seconds, or 15 a second.
void FeverSpearOLD::Move(float delay) {
    Tween::MoveZ(GetTransform(), StraightDistance, StraightSeconds)
        .Relative()
        .Eased(Ease::Linear)
        .Unscaled()
        .Delay(delay)
        .Id(*this)
        .OnComplete([this] { Destroy(Object()); });
}
