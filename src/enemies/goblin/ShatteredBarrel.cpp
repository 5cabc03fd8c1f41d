/*
 * Places the whole barrel at the body's pose, then sends each part outward as a loose body.
 */
#include "enemies/goblin/ShatteredBarrel.h"

#include "enemies/core/Debris.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float FastestTumble = 40;  ///< Radians per second.
constexpr Debris::Fade PartFade{.seconds = 1.5f, .ease = Ease::InQuad};

}  // namespace

void ShatteredBarrel::ShatterMeDaddy(const Transform& barrelModel) {
    const Vec3 center = barrelModel.Position();
    GetTransform().SetPositionAndRotation(center, barrelModel.Rotation());
    for (const auto& part : shatteredParts) {
        Rigidbody& body = Debris::Loosen(*part);
        // Normalizing gives every part the same push, near or far: one lying straight along x from
        // the centre gets the full explosionForce along x.
        body.AddImpulse(Normalized(part->GetTransform().Position() - center) * explosionForce);
        body.SetAngularVelocity(Axis::Right * Random::Range(-FastestTumble, FastestTumble));
        Debris::FadeAndDestroy(*part, PartFade);
    }
    Destroy(Object());
}
