/*
 * Owns the engine a test runs in: builds it on the test's data folder, steps it by fixed frames,
 * and checks the error log once it is gone.
 */
#include "support/EngineTest.h"

#include "platform/audio/ClipLibrary.h"

namespace {

MATCHER_P2(LiesNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Distance(arg, expected) <= tolerance;
}

/// Tests hear every sound from the first frame on, however busy the machine is while the clips are made.
const bool patient = [] {
    ClipLibrary::SetPatience(TestPatience);
    return true;
}();

}  // namespace

EngineTest::~EngineTest() {
    // Closed first, so that errors logged while the engine shuts down count as well.
    engine.reset();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void EngineTest::RestartEngine() {
    engine.reset();
    engine.emplace(EngineOptions{.seed = 1, .dataFolder = dataFolder.Path()});
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded, since a quotient just below a whole number would otherwise lose a frame: 0.5
    // seconds are 25 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // Asked before the first frame, so a condition that already holds runs none.
    for (float waited = 0; !condition(); waited += FrameSeconds) {
        if (waited > limitSeconds) return false;
        RunFrames();
    }
    return true;
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return LiesNear(expected, tolerance);
}

void glm::PrintTo(const Vec2& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

void glm::PrintTo(const Vec3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}
