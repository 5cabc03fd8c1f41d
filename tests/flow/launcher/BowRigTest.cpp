/*
 * Simulates a bowstring and a rope built from rigid bodies and springs, and checks where the bones
 * come to rest. Neither test connects the springs itself: the manager component has to link each
 * bone to the one before it.
 */
#include "flow/launcher/BowRig.h"
#include "platform/physics/Joints.h"
#include "support/EngineTest.h"

namespace {

using BowRigTest = EngineTest;

TEST_F(BowRigTest, AStringHoldsItsShapeUntilReleasedAndThenContractsLevel) {
    SceneObject& bow = SceneObject::Create("Bow");
    auto& string = bow.AddComponent<BowStringManager>();
    for (const float x : {-1.f, 0.f, 1.f}) {
        SceneObject& bone = bow.AddChild("Bone", {x, 0, 0});
        bone.AddComponent<Rigidbody>().SetKinematic(true);
        // The leftmost bone has no neighbour before it and gets no spring.
        if (x >= 0) bone.AddComponent<SpringJoint>();
        string.bones.emplace_back(bone.GetTransform());
    }
    RunFrames(5);
    EXPECT_THAT(string.bones[2]->Position(), IsNear({1, 0, 0}));

    string.ReleaseString();
    RunFrames(3);
    EXPECT_THAT(string.bones[2]->Position(), IsNear({0.8f, 0, 0}, 0.1f));
    // Bones turn to face the next one along the string.
    EXPECT_THAT(string.bones[0]->Forward(), IsNear(Axis::Right));
}

TEST_F(BowRigTest, ARopeHangsFromItsFirstBone) {
    SceneObject& rope = SceneObject::Create("Rope");
    rope.AddComponent<RopeManager>().armature = rope.GetTransform();
    SceneObject& hook = rope.AddChild("Hook");
    hook.AddComponent<Rigidbody>().SetKinematic(true);
    SceneObject& end = rope.AddChild("End", {1, 0, 0});
    end.AddComponent<Rigidbody>();
    end.AddComponent<SpringJoint>().slack = 1;
    // Damps the swing from the side, so that the end hangs still within the five seconds.
    end.GetComponent<Rigidbody>()->linearDamping = 4;
    RunSeconds(5);
    // The slack of 1 lets the end drop one unit straight below the hook.
    EXPECT_THAT(end.GetTransform().Position(), IsNear(Axis::Down, 0.05f));
    EXPECT_THAT(hook.GetTransform().Forward(), IsNear(Axis::Down, 0.05f));
}

}  // namespace
