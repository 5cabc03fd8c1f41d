/*
 * Checks the camera's two motions, following and shaking, frame by frame.
 */
#include "flow/camera/CameraMovement.h"
#include "support/EngineTest.h"

namespace {

using CameraMovementTest = EngineTest;

TEST_F(CameraMovementTest, ItFollowsATargetButAShakeEndsWhereItStarted) {
    auto& camera = SceneObject::Create("Camera").AddComponent<CameraMovement>();
    camera.target = SceneObject::Create("Target").GetTransform();
    camera.offset = {10, 0, 0};
    RunFrames(2);
    // Each frame closes a tenth of the remaining gap to 10: first 1, then 1 + 0.9 = 1.9.
    EXPECT_THAT(camera.GetTransform().Position(), IsNear({1.9f, 0, 0}));

    // Without a target nothing pulls the camera onwards, so it can settle exactly at the origin,
    // where it was created.
    camera.target = nullptr;
    camera.Shake();
    RunSeconds(0.1f);
    EXPECT_EQ(camera.GetTransform().Position(), Vec3(0));
}

}  // namespace
