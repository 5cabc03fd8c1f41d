#include "content/figures/Ragdoll.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Joints.h"
#include "platform/storage/Assets.h"

namespace {

/// Bounds overstate a rounded part, and take in whatever it holds.
constexpr float ColliderFit = 0.8f;

// What the physics step can play. A body past these is thrown out of sight, or never comes to rest.
constexpr double LightestPart = 0.1;  ///< Kilograms.
constexpr double HeaviestPart = 100;
constexpr double SlowestTop = 1;  ///< Units a second, the most that a part may fly at.
constexpr double FastestTop = 100;
constexpr double FastestSpin = 50;  ///< Radians a second.

/// Starts a body falling over backward, without which it would sink to its seat and stay upright. Each
/// also leans its own way, so that those on one spear fan out and can be counted.
class Topple final : public Component {
public:
    explicit Topple(const JsonNode& tuning)
        : spin(tuning["toppleSpin"].Within(0, FastestSpin).Float()),
          widestLean(tuning["sidewaysDegrees"].Within(0, 90).Float()) {}

    void OnCreate() override {
        Transform& body = GetTransform();
        // Scrambled from where it fell, which leaves the game's chance alone.
        const float share = std::sin(glm::dot(body.Position(), Vec3(37, 59, 91)));
        body.SetRotation(FromEuler({0, 0, share * widestLean}) * body.Rotation());
        GetComponent<Rigidbody>()->SetAngularVelocity(body.Right() * -spin);
    }

private:
    float spin;        ///< Radians a second.
    float widestLean;  ///< Degrees.
};

Bounds ExtentOf(const Figure& figure, std::string_view bone) {
    const auto index = std::ranges::find(figure.skeleton, bone, &BoneLayout::name) - figure.skeleton.begin();
    const auto& extents = figure.deadMesh->BoneExtents();
    const auto found = std::ranges::find(extents, index, &Mesh::BoneExtent::bone);
    return found != extents.end() ? found->bounds : Bounds{Vec3(-0.1f), Vec3(0.1f)};
}

void AddFittedCapsule(SceneObject& bone, const Bounds& extent) {
    const Vec3 size = extent.Size();
    const float longest = std::max({size.x, size.y, size.z});
    using enum CapsuleCollider::Direction;
    const auto along = longest == size.y ? Y : longest == size.x ? X : Z;
    const float radius = std::min({size.x, size.y, size.z}) / 2 * ColliderFit;
    bone.AddComponent<CapsuleCollider>(radius, longest * ColliderFit, extent.Center(), along);
}

Rigidbody& AddBody(SceneObject& bone, const Bounds& extent, const JsonNode& tuning) {
    bone.layer = Layers::Debris;
    AddFittedCapsule(bone, extent);
    auto& body = bone.AddComponent<Rigidbody>(tuning["mass"].Within(LightestPart, HeaviestPart).Float());
    body.maxSpeed = tuning["maxSpeed"].Within(SlowestTop, FastestTop).Float();
    body.linearDamping = tuning["linearDamping"].Within(0, 1).Float();
    body.angularDamping = tuning["angularDamping"].Within(0, 1).Float();
    return body;
}

void AddLimb(SceneObject& bone, const Bounds& extent, const JsonNode& tuning) {
    AddBody(bone, extent, tuning);
    auto& joint = bone.AddComponent<RagdollJoint>();
    joint.connectedBody = bone.GetTransform().Parent()->Object().GetComponentInParent<Rigidbody>();
    if (const Vec3 along = Normalized(extent.Center()); along != Vec3()) joint.axis = along;
    joint.swingLimit = tuning["swingLimit"].Within(0, 180).Float();
}

}  // namespace

RagdollParts AddRagdoll(SceneObject& parent, const Figure& figure) {
    const JsonNode tuning = Assets::Load("enemies/Ragdolls").Only({"trunk", "head", "limb"});
    tuning["trunk"].Only({"mass", "maxSpeed", "linearDamping", "angularDamping", "leanDegrees",
                          "sidewaysDegrees", "toppleSpin"});
    for (const char* limb : {"head", "limb"})
        tuning[limb].Only({"mass", "maxSpeed", "linearDamping", "angularDamping", "swingLimit"});
    SceneObject& model = parent.AddChild("Model");
    const Rig rig(model, figure.skeleton);
    SceneObject& trunk = rig.Bone(figure.skeleton.front().name);
    AddBody(trunk, ExtentOf(figure, trunk.name), tuning["trunk"]);
    trunk.GetTransform().SetLocalEulerAngles({-tuning["trunk"]["leanDegrees"].Within(-90, 90).Float(), 0, 0});
    trunk.AddComponent<Topple>(tuning["trunk"]);
    for (const std::string& limb : figure.ragdollLimbs) {
        AddLimb(rig.Bone(limb), ExtentOf(figure, limb), tuning[limb == "Head" ? "head" : "limb"]);
    }
    return {rig, rig.Skin(model, figure.deadMesh, figure.skinColor), trunk};
}
