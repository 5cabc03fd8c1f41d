/*
 * Keeps the shield turned to the player until it breaks, then hides the whole mesh and throws the
 * separate pieces. Setting `disableLookAt` ends the turning for good.
 */
#include "enemies/ordinary/ShatteredShield.h"

#include "enemies/core/Debris.h"
#include "enemies/core/MaterialEffects.h"
#include "flow/launcher/Player.h"
#include "framework/game/GameManager.h"
#include "framework/managers/MaterialManager.h"
#include "platform/core/FreeAll.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr float UpwardImpulse = 7;
constexpr Vec2 SidewaysImpulse{1, 1.4f};
constexpr Vec2 Spin{1, 5};
constexpr Debris::Fade FadeOut{.seconds = 0.75f, .delay = 1};

}  // namespace

void ShatteredShield::OnFirstFrame() {
    player = Player::Instance();
    for (const RendererData& part : shieldRenderers) {
        MaterialEffects::PaintListedSlots(part, GameManager::Instance().MaterialManager().enemyColor);
    }
}

void ShatteredShield::OnFixedUpdate() {
    if (player && !disableLookAt) GetTransform().LookAt(player->GetTransform().Position());
}

void ShatteredShield::ShatterTheShield() {
    GetTransform().Child(0).Object().GetComponent<MeshRenderer>()->SetEnabled(false);
    for (const auto& piece : shieldParts) {
        // The height within the shield picks the side: pieces below its centre fly left, and those
        // at or above it fly right.
        const float side = piece->LocalPosition().y < 0 ? -1 : 1;
        Rigidbody& body = Debris::Loosen(piece->Object(), Debris::Hull::Convex);
        const float sideways = side * Random::Range(SidewaysImpulse);
        body.AddImpulse(Axis::Up * UpwardImpulse + GetTransform().Right() * sideways);
        // One draw serves all three axes, so each piece turns about the same diagonal at its own
        // rate.
        body.SetAngularVelocity(Vec3(Random::Range(Spin)));
        // Each piece waits 1 second, fades for 0.75, and is destroyed.
        Debris::FadeAndDestroy(piece->Object(), FadeOut);
    }
    disableLookAt = true;
}

void ShatteredShield::OnDestroy() {
    FreeAll(shieldParts, shieldRenderers);
}
