/*
 * Links bones into chains of springs and turns them along the chain. The string's bones are turned
 * once it has been released, the rope's in every fixed step.
 */
#include "flow/launcher/BowRig.h"

#include "platform/physics/Joints.h"

namespace {

constexpr float StringSpring = 100;
constexpr float RopeSpring = 1000;

void Chain(const std::vector<Ref<Transform>>& bones, float spring) {
    // Each bone hangs on the one before it, so the first has no joint to set: 5 bones make 4
    // links.
    for (std::size_t index = 1; index < bones.size(); ++index) {
        const auto joint = bones[index]->Object().GetComponent<SpringJoint>();
        joint->connectedBody = bones[index - 1]->Object().GetComponent<Rigidbody>();
        joint->spring = spring;
    }
}

void TurnEachToTheNext(const std::vector<Ref<Transform>>& bones) {
    for (std::size_t index = 1; index < bones.size(); ++index) {
        Transform& bone = *bones[index - 1];
        bone.LookAt(bones[index]->Position());
        // Zeroes the roll and keeps pitch and yaw. The last bone has no next one and keeps its
        // rotation.
        bone.SetLocalEulerAngles(bone.LocalEulerAngles() * Vec3(1, 1, 0));
    }
}

}  // namespace

void BowGroup::OnFixedUpdate() {
    GetTransform().LookAt(lookTarget->Position());
}

void BowStringManager::OnFirstFrame() {
    Chain(bones, StringSpring);
}

void BowStringManager::ReleaseString() {
    isReleased = true;
    for (const auto& bone : bones) {
        const auto body = bone->Object().GetComponent<Rigidbody>();
        // From here on the springs move the bones, while the frozen Y keeps them at their height.
        body->SetKinematic(false);
        body->constraints = RigidbodyConstraints::FreezePositionY;
    }
}

void BowStringManager::OnFixedUpdate() {
    if (isReleased) TurnEachToTheNext(bones);
}

void RopeManager::OnFirstFrame() {
    bones = armature->Children();
    Chain(bones, RopeSpring);
}

void RopeManager::OnFixedUpdate() {
    TurnEachToTheNext(bones);
}
