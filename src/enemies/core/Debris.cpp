#include "enemies/core/Debris.h"

#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MaterialTween.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/DeferredCall.h"

namespace Debris {
namespace {

constexpr float SidewaysShare = 0.5f;

float Spread(float reach) {
    return Random::Range(-reach, reach);
}

}  // namespace

Rigidbody& Loosen(SceneObject& piece, Hull hull) {
    piece.GetTransform().SetParent(nullptr);
    piece.layer = Layers::Debris;
    piece.SetActive(true);

    if (!piece.GetComponent<Collider>()) {
        if (hull == Hull::Convex) {
            piece.AddComponent<ConvexCollider>();
        } else {
            piece.AddComponent<BoxCollider>();
        }
    }
    const auto existing = piece.GetComponent<Rigidbody>();
    Rigidbody& body = existing ? *existing : piece.AddComponent<Rigidbody>();
    body.SetKinematic(false);
    return body;
}

void FadeAndDestroy(SceneObject& piece, const Fade& fade) {
    // The renderers' own copies of their materials are made now, with the plan, so that the frame in
    // which the fade starts has nothing to allocate.
    piece.ForEachComponentInChildren<MeshRenderer>(
        [](const Ref<MeshRenderer>& renderer) { renderer->Materials(); });
    // Blending starts only after the delay, so that it looks solid and casts its shadow until then.
    Defer(fade.delay, [piece = Ref<SceneObject>(piece), fade] {
        if (!piece) return;
        // Visited rather than listed: the fade starts in an otherwise quiet frame.
        piece->ForEachComponentInChildren<MeshRenderer>([&](const Ref<MeshRenderer>& renderer) {
            for (const MaterialPtr& material : renderer->Materials()) {
                material->SetBlendMode(BlendMode::Fade);
                MaterialTween::Fade(material, 0, fade.seconds).Eased(fade.ease).Target(piece);
            }
        });
        Destroy(piece, fade.seconds);
    });
}

void Burst(SceneObject& whole, float forceAmount, float torqueAmount, const std::optional<Fade>& fade) {
    const std::vector<Ref<Transform>> pieces = whole.GetTransform().Children();
    for (const auto& piece : pieces) {
        Rigidbody& body = Loosen(piece->Object());
        body.AddImpulse(Vec3{Spread(SidewaysShare), 1, Spread(SidewaysShare)} * forceAmount);
        body.AddTorque({Spread(torqueAmount), Spread(torqueAmount), Spread(torqueAmount)});
        if (fade) FadeAndDestroy(piece->Object(), *fade);
    }
    Destroy(whole);
}

}  // namespace Debris
