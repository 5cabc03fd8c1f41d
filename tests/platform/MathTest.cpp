/*
 * Pins the conventions that rotations rely on: the handedness of space, the order of Euler angles,
 * and finite results for directions without a clear answer. Vectors are compared with a tolerance
 * where rounding may creep in.
 */
#include "platform/math/Math.h"
#include "support/EngineTest.h"

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(Axis::Down));
    // Z takes right to up, X takes up to forward, Y takes forward to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
    // Without Y the chain stops one step earlier: right goes to up, then up to forward.
    EXPECT_THAT(FromEuler({90, 0, 90}) * Axis::Right, IsNear(Axis::Forward));
}

TEST(MathTest, EulerAnglesSurviveARoundTrip) {
    // At a pitch of 90 degrees yaw and roll turn about the same line, so many angles fit; the one
    // with zero roll is expected back.
    for (const Vec3& angles : {Vec3(10, 20, 40), Vec3(350, 200, 0), Vec3(90, 30, 0), Vec3(0, 0, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(MathTest, DegenerateDirectionsStayFinite) {
    const Quat kept = FromEuler({0, 30, 0});
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    // A zero vector has no direction, so the given rotation is returned unchanged.
    EXPECT_EQ(LookRotation(Vec3(0), Axis::Up, kept), kept);
    // Forward runs parallel to the default up here, so another up has to be found.
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
    EXPECT_THAT(LookRotation({3, 0, 0}) * Axis::Up, IsNear(Axis::Up));
}
