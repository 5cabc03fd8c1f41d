/*
 * Compares easing functions and keyed curves with known values. ParseEase turns a name into an
 * Ease, or into nothing if the name is unknown, and EvaluateEase maps time from 0 to 1 onto
 * progress, which may pass 1 on the way. AnimationCurve is independent of both and interpolates
 * between its own keys.
 */
#include <gtest/gtest.h>

#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"

TEST(EaseTest, MatchesKnownValuesByName) {
    // InOutQuart at 0.75 is 1 - 0.5^4 / 2 = 0.96875. The four OutBounce times fall in its four
    // separate arcs, which meet at 4/11, 8/11 and 10/11.
    const struct {
        const char* name;
        float time;
        float expected;
    } cases[] = {{"Linear", 0.3f, 0.3f},
                 {"InSine", 0.5f, 0.29289f},
                 {"OutQuad", 0.5f, 0.75f},
                 {"InCubic", 0.5f, 0.125f},
                 {"InOutQuart", 0.75f, 0.96875f},
                 {"OutQuint", 0.5f, 0.96875f},
                 {"OutBack", 0.5f, 1.0877f},
                 {"OutBounce", 0.2f, 0.3025f},
                 {"OutBounce", 0.5f, 0.765625f},
                 {"OutBounce", 0.8f, 0.94f},
                 {"OutBounce", 0.95f, 0.98453f},
                 {"Flash", 0.5f, 1},
                 {"Flash", 1, 0}};
    for (const auto& [name, time, expected] : cases)
        EXPECT_NEAR(EvaluateEase(ParseEase(name).value(), time), expected, 1e-4f) << name << " at " << time;
    EXPECT_FALSE(ParseEase("InOut"));
}

TEST(EaseTest, EveryEaseLeavesZeroAndReachesOneWithoutAJump) {
    // Flash is left out because by default it returns to 0. An ease is covered here only if it is
    // declared before Flash.
    for (int index = 0; index < static_cast<int>(Ease::Flash); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_NEAR(EvaluateEase(ease, 1e-4f), 0, 0.01f) << index;
        // The two halves of an in-out ease meet at 0.5, where a wrong formula would show as a
        // jump.
        EXPECT_NEAR(EvaluateEase(ease, 0.4999f), EvaluateEase(ease, 0.5001f), 0.02f) << index;
        EXPECT_NEAR(EvaluateEase(ease, 1 - 1e-4f), 1, 0.01f) << index;
    }
}

TEST(EaseTest, ParametersShapeBackElasticAndFlash) {
    // 1 + (7 + 1) * (-0.5)^3 + 7 * (-0.5)^2 = 1 - 1 + 1.75.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, 0.5f, {.overshoot = 7}), 1.75f);
    // An amplitude below 1 counts as 1; half a period in, the swing is at its far side.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.15f, {.overshoot = 0.5f}), 1.35355f, 1e-4f);
    // The decay at 0.1 is 2^-1 = 0.5, and half a period in the sine is 1, which gives 1 + 0.5.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.1f, {.overshoot = 1, .period = 0.2f}), 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 1, {.overshoot = 3}), 1);
}

TEST(AnimationCurveTest, PassesThroughItsKeysWithoutOvershootingThem) {
    const AnimationCurve curve{{0, 0}, {0.1f, 1}, {0.7f, 1.2f}, {1, 1}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 1.2f);
    // Outside its keys the curve holds the value of the nearest one.
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
    // The steep rise up to the second key would carry a carelessly smoothed curve above 1.2 before
    // the third.
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1.20001f);
    EXPECT_FLOAT_EQ((AnimationCurve{{0, 2}, {2, 6}}).Evaluate(0.5f), 3);
}
