/*
 * Breaks a unit apart: each part gets a body, a collider and an upward push, then fades after a
 * delay, before the whole unit is destroyed.
 */
#include "flow/dormant/HealthUnit.h"

#include "foundation/graphics/MaterialExt.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MaterialTween.h"
#include "platform/time/DeferredCall.h"

namespace {

constexpr float WeakestImpulse = 5;
constexpr float StrongestImpulse = 8;
constexpr float SecondsToFade = 1;
constexpr float FadeSeconds = 1;
constexpr float SecondsToVanish = 3;

void Fade(const Ref<Renderer>& renderer) {
    if (!renderer) return;
    const MaterialPtr material = renderer->OwnMaterial();
    // The blend mode has to change first, since an opaque material would not show its falling
    // alpha.
    Varnook::MaterialExt::SetupMaterialWithBlendMode(material, BlendMode::Fade);
    MaterialTween::Fade(material, 0, FadeSeconds);
}

}  // namespace

void HealthUnit::Explode() {
    for (const auto& unitPart : unitParts) {
        SceneObject& part = unitPart->Object();
        Rigidbody& body = part.AddComponent<Rigidbody>();
        part.AddComponent<BoxCollider>();
        body.AddImpulse(Axis::Up * Random::Range(WeakestImpulse, StrongestImpulse));
        Defer(SecondsToFade, [renderer = part.GetComponent<Renderer>()] { Fade(renderer); });
    }
    // The fade runs from second 1 to second 2, so it is over before this falls due.
    Destroy(Object(), SecondsToVanish);
}
