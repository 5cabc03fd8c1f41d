/*
 * Checks the movements of TweenController by sampling its transform while frames run. Each test
 * sets the public fields before the first frame and then either reads the pose at chosen moments
 * or collects the range of a value over several seconds. Tolerances allow for frames that miss the
 * exact turning points.
 */
#include "framework/scene/TweenController.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace {

class TweenControllerTest : public EngineTest {
protected:
    /// The least and greatest reading over some seconds.
    Vec2 SpanOver(float seconds, const std::function<float()>& read) {
        // Both ends start at the first reading, so a range that never includes zero is not
        // stretched to it.
        Vec2 span(read());
        for (float waited = 0; waited < seconds; waited += FrameSeconds) {
            RunFrames();
            span = {std::min(span.x, read()), std::max(span.y, read())};
        }
        return span;
    }

    TweenController& motion = SceneObject::Create("Decoration").AddComponent<TweenController>();
    Transform& transform = motion.GetTransform();
};

TEST_F(TweenControllerTest, SpinsSteadilyThroughAPauseUntilKilled) {
    Time::SetScale(0);
    RunSeconds(3);
    // 90 degrees in 3 seconds is 30 a second, reached although the time scale is 0.
    EXPECT_NEAR(transform.EulerAngles().y, 90, 1);
    motion.KillTweens();
    RunSeconds(1);
    EXPECT_NEAR(transform.EulerAngles().y, 90, 1);
}

TEST_F(TweenControllerTest, ASymmetricalMoveIsCentredOnItsStart) {
    motion.type = MovementType::BasicMovement;
    motion.movementDirection = MovementDirection::Down;
    motion.movementRange = 2;
    motion.symmetrical = true;
    const Vec2 span = SpanOver(4, [&] { return transform.Position().y; });
    // The range of 2 counts to each side of the start at 0, so the whole path is 4 long.
    EXPECT_NEAR(span.x, -2, 0.1);
    EXPECT_NEAR(span.y, 2, 0.1);
}

TEST_F(TweenControllerTest, AnOscillationSwingsToBothSides) {
    motion.type = MovementType::Oscillation;
    // Angles may be read as 0 to 360; the remainder folds them around zero, so 315 becomes -45 and
    // the minimum is meaningful.
    const Vec2 span = SpanOver(4, [&] { return std::remainder(transform.EulerAngles().y, 360.f); });
    EXPECT_NEAR(span.x, -45, 2);
    EXPECT_NEAR(span.y, 45, 2);
}

TEST_F(TweenControllerTest, AScaleWithoutLoopGrowsOnceAfterItsDelay) {
    motion.type = MovementType::Scale;
    motion.loop = false;
    motion.SetDelayTime(1);
    RunSeconds(0.9f);
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(1)));
    // By now 2.5 seconds have passed, the delay included. Without a loop the scale must rest at
    // its end value.
    RunSeconds(1.6f);
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(1.5f)));
}

}  // namespace
