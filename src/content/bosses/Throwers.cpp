#include "content/bosses/Throwers.h"

#include "content/figures/EnemyLimits.h"
#include "enemies/golem/RollingStone.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

AnimationClip Throwers::Throw(const Humanoid& body, float seconds, std::string releaseEvent,
                              std::string endEvent, Delivery delivery) {
    constexpr float Raised = 0.28f;
    constexpr float Drawn = 0.52f;
    constexpr float Thrown = 0.66f;
    constexpr float Spent = 0.78f;
    constexpr KeyEase Hard = KeyEase::Accelerate;
    const float size = body.Height();
    const bool overhead = delivery == Delivery::Overhead;
    // The arm's height out to the side, in degrees from hanging; and the share of the body's turn.
    const float raise = overhead ? 175 : 108;
    const float twist = overhead ? 0 : 1;
    return AnimationClip::Once(seconds)
        .Rotate("ArmR", {{0, {}},
                         {Raised, {-5, 0, raise - 8}},
                         {Drawn, {-30, 0, raise}},
                         {Thrown, {overhead ? 40.f : 70.f, 0, raise + 4}, Hard},
                         {Spent, {95, 0, raise - 3}, KeyEase::Decelerate},
                         {1, {}}})
        .Rotate("ArmL",
                {{0, {}}, {Raised, {-45, 25, 0}}, {Drawn, {-60, 30, 0}}, {Thrown, {35, 0, 0}, Hard}, {1, {}}})
        .Rotate("Body", {{0, {}},
                         {Raised, {-8, 14 * twist, 5 * twist}},
                         {Drawn, {-18, 26 * twist, 8 * twist}},
                         {Thrown, {18, -18 * twist, 0}, Hard},
                         {Spent, {22, -22 * twist, 0}},
                         {1, {}}})
        .Move(
            "Body",
            {{0, {}}, {Drawn, Vec3(0, 0.03f, -0.06f) * size}, {Thrown, {0, 0, 0.07f * size}, Hard}, {1, {}}})
        .Rotate("Head", {{0, {-10, 0, 0}}, {Drawn, {4, -22, 0}}, {Thrown, {-24, 14, 0}}, {1, {-10, 0, 0}}})
        .Rotate("LegL", {{0, {}}, {Drawn, {-40, 0, 0}}, {Thrown, {-30, 0, 0}}, {1, {}}})
        .Rotate("LegR", {{0, {}}, {Drawn, {10, 0, 0}}, {Thrown, {15, 0, 0}}, {1, {}}})
        .Event(Thrown, std::move(releaseEvent))
        .Event(0.97f, std::move(endEvent));
}

namespace {

/// Units a second down the road. Slower, a ball would never reach the base; faster, no throw could meet it.
constexpr double SlowestBall = 0.5;
constexpr double FastestBall = 30;

}  // namespace

RollingStone& Throwers::BuildRollingBall(SceneObject& root, const MeshPtr& mesh, float radius, Template parts,
                                         const JsonNode& tuning) {
    root.AddComponent<MeshRenderer>(mesh, Material::Create("Ball"));
    root.AddComponent<SphereCollider>(radius).SetEnabled(false);
    auto& body = root.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    // Balls that jostle must stay in lanes that the launcher can line up with.
    body.constraints = RigidbodyConstraints::FreezePositionX;

    // Its pieces' break, `Rubble::AddBreak`, reads the rest.
    tuning.Only({"stoneSpeed", "baseDamage", "forceAmount", "torqueAmount"});
    auto& ball = root.AddComponent<RollingStone>();
    ball.stoneSpeed = tuning["stoneSpeed"].Within(SlowestBall, FastestBall).Float();
    ball.baseDamage = tuning["baseDamage"].Within(0, EnemyLimits::MostDamage).Float(ball.baseDamage);
    ball.rollingStoneParts = std::move(parts);
    return ball;
}
