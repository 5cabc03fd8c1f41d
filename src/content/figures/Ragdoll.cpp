#include "content/figures/Ragdoll.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Joints.h"
#include "platform/storage/Assets.h"

namespace {

/// Bounds overstate a rounded part, and take in whatever it holds.
constexpr float ColliderFit = 0.8f;

/// Starts a body falling over backward, without which it would sink to its seat and stay upright. Each
/// also leans its own way, so that those on one spear fan out and can be counted.
class Topple final : public Component {
public:
    explicit Topple(const JsonNode& tuning)
        : spin(tuning["toppleSpin"].Float()), widestLean(tuning["sidewaysDegrees"].Float()) {}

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
    auto& body = bone.AddComponent<Rigidbody>(tuning["mass"].Float());
    body.maxSpeed = tuning["maxSpeed"].Float();
    body.linearDamping = tuning["linearDamping"].Float();
    body.angularDamping = tuning["angularDamping"].Float();
    return body;
}

void AddLimb(SceneObject& bone, const Bounds& extent, const JsonNode& tuning) {
    AddBody(bone, extent, tuning);
    auto& joint = bone.AddComponent<RagdollJoint>();
    joint.connectedBody = bone.GetTransform().Parent()->Object().GetComponentInParent<Rigidbody>();
    if (const Vec3 along = Normalized(extent.Center()); along != Vec3()) joint.axis = along;
    joint.swingLimit = tuning["swingLimit"].Float();
}

}  // namespace

RagdollParts AddRagdoll(SceneObject& parent, const Figure& figure) {
    const JsonNode tuning = Assets::Load("enemies/Ragdolls");
    SceneObject& model = parent.AddChild("Model");
    const Rig rig(model, figure.skeleton);
    SceneObject& trunk = rig.Bone(figure.skeleton.front().name);
    AddBody(trunk, ExtentOf(figure, trunk.name), tuning["trunk"]);
    trunk.GetTransform().SetLocalEulerAngles({-tuning["trunk"]["leanDegrees"].Float(), 0, 0});
    trunk.AddComponent<Topple>(tuning["trunk"]);
    for (const std::string& limb : figure.ragdollLimbs) {
        AddLimb(rig.Bone(limb), ExtentOf(figure, limb), tuning[limb == "Head" ? "head" : "limb"]);
    }
    return {rig, rig.Skin(model, figure.deadMesh, figure.skinColor), trunk};
}
