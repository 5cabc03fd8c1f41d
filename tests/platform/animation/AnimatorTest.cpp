/*
 * Checks how an Animator turns clips into poses, events and changes of state. Build puts an
 * animator with the given states on a small figure and collects the names of the clip events that
 * fire. The tests then run frames or sample one moment, and read the bones and that list. The
 * first state given plays without being asked for. Events stand at fractions of their clip, and a
 * frame lasts 0.02 s.
 */
#include <limits>

#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Away from zero, so that a track replacing the rest pose instead of adding to it would show.
constexpr Vec3 ArmRest{1, 0, 0};

class AnimatorTest : public EngineTest {
protected:
    Animator& Build(std::vector<AnimationState> states) {
        auto& animator = figure.AddComponent<Animator>(AnimationSet::Create(std::move(states)));
        animator.clipEvent.Attach([this](std::string_view name) { events.emplace_back(name); });
        return animator;
    }

    // Members are made in the order of their declaration, so the figure must come before the bones
    // hung on it.
    SceneObject& figure = SceneObject::Create("Figure");
    Transform& arm = figure.AddChild("Chest").AddChild("Arm", ArmRest).GetTransform();
    Transform& otherArm = figure.AddChild("OtherArm").GetTransform();
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, TracksAddToTheRestPoseAndLeaveOtherChannelsAlone) {
    Build({{"Wave", AnimationClip::Once(1)
                        .Move("Arm", {{0, {}}, {1, {0, 2, 0}, KeyEase::Linear}})
                        .Move("Arm", {0, 0, 3})
                        .Spin("Arm", {0, 360, 0})}});
    arm.SetLocalScale(Vec3(5));
    RunFrames(25);
    // After half a second, the rest (1, 0, 0), half of the rise to 2 and the whole constant offset
    // of 3 make (1, 1, 3), and the spin has turned 180 degrees. The scale has no track and keeps
    // what was set.
    EXPECT_THAT(arm.LocalPosition(), IsNear({1, 1, 3}));
    EXPECT_THAT(arm.Forward(), IsNear(Axis::Back));
    EXPECT_THAT(arm.LocalScale(), IsNear(Vec3(5)));

    RunSeconds(2);
    // A clip that plays once holds its last pose after its end.
    EXPECT_THAT(arm.LocalPosition(), IsNear({1, 2, 3}));
}

TEST_F(AnimatorTest, AMirroredBoneMovesTheOtherWayAfterItsDelay) {
    auto& animator =
        Build({{"Walk", AnimationClip::Loop(1).Sway("Arm", {1, 0, 1}).Mirror("Arm", "OtherArm", 0.5f)}});
    // A quarter into the loop the sway is at its peak, (1, 0, 1). Half a loop away it is at the
    // opposite one, (-1, 0, -1), and mirroring turns x about: (1, 0, -1).
    animator.Sample("Walk", 0.25f);
    EXPECT_THAT(arm.LocalPosition(), IsNear({2, 0, 1}));
    EXPECT_THAT(otherArm.LocalPosition(), IsNear({1, 0, -1}));
}

TEST_F(AnimatorTest, DrivesABlendShape) {
    auto& skin = arm.Object().AddComponent<SkinnedMeshRenderer>();
    skin.mesh = Shapes::Sphere(1).Morph(0, Shapes::Sphere(2)).ToMesh();
    Build({{"Swell", AnimationClip::Once(1).BlendShape("Arm", 0, {{0, 0}, {1, 100}})}}).Sample("Swell", 0.5f);
    EXPECT_NEAR(skin.BlendShapeWeight(0), 50, 0.1f);
}

TEST_F(AnimatorTest, EachEventFiresOncePerPassWhateverTheFrameLength) {
    auto& animator =
        Build({{"Loop", AnimationClip::Loop(1).Event(1, "end").Event(0, "start").Event(0.5f, "middle")}});
    // One frame is now 2.2 passes. Events fire by their place in the clip, not in the order they
    // were added, and the end of a pass comes before the start of the next.
    animator.speed = 110;
    RunFrames();
    EXPECT_THAT(events, ElementsAre("start", "middle", "end", "start", "middle", "end", "start"));

    events.clear();
    animator.speed = 1;
    // Goes on from 0.2 to 1.2, so the start of the pass already begun does not fire again.
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("middle", "end", "start"));
}

TEST_F(AnimatorTest, AnyClipSpeedEndsItsFrameAndEndsEachPassWhole) {
    auto& animator = Build({{"Loop", AnimationClip::Loop(1).Event(0, "start").Event(0.5f, "middle")}});
    for (const float speed :
         {1e9f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
        events.clear();
        animator.Play("Loop");
        animator.speed = speed;
        RunFrames(3);
        const auto starts = std::ranges::count(events, "start");
        // More starts than frames show that whole passes were played, and starts and middles at
        // most one apart show that none lost an event. The counts are signed, so their difference
        // may be negative.
        EXPECT_GT(starts, 3) << speed;
        EXPECT_LE(std::abs(starts - std::ranges::count(events, "middle")), 1) << speed;
        EXPECT_GE(animator.NormalizedTime(), 0) << speed;
        EXPECT_LT(animator.NormalizedTime(), 1) << speed;

        // At the pace of play, the clip goes on from where it is put.
        events.clear();
        animator.speed = 1;
        animator.Play("Loop", 0.25f);
        RunSeconds(1);
        EXPECT_THAT(events, ElementsAre("middle", "start")) << speed;
    }
}

TEST_F(AnimatorTest, NoSpeedHoldsThePose) {
    auto& animator = Build({{"Loop", AnimationClip::Loop(1)
                                         .Move("Arm", {{0, {}}, {1, {0, 2, 0}, KeyEase::Linear}})
                                         .Event(0.5f, "middle")}});
    // Not a number compares false with every number, so a check such as speed <= 0 would not catch
    // it.
    animator.speed = std::numeric_limits<float>::quiet_NaN();
    RunSeconds(2);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(arm.LocalPosition(), IsNear(ArmRest));
}

TEST_F(AnimatorTest, AModeBlendsToItsStateAndSilencesTheOldOne) {
    auto& animator =
        Build({{"Idle", AnimationClip::Loop(1).Event(0.05f, "idle"), 0},
               {"Raise", AnimationClip::Once(1).Move("Arm", {0, 1, 0}).Event(0.5f, "raise"), 7}});
    // Idle now stands at 0.02, so its event at 0.05 would fall within the next three frames if the
    // state being left could still fire.
    RunFrames();
    animator.SetMode(7);
    RunFrames(3);
    // The blend is half way after three frames.
    EXPECT_THAT(arm.LocalPosition(), IsNear({1, 0.5f, 0}));

    RunSeconds(2);
    // Asking for the current mode must not restart the clip, which would raise twice, and a mode
    // that no state has changes nothing.
    animator.SetMode(7);
    animator.SetMode(99);
    RunSeconds(2);
    EXPECT_THAT(arm.LocalPosition(), IsNear({1, 1, 0}));
    EXPECT_THAT(events, ElementsAre("raise"));
}

TEST_F(AnimatorTest, AnEventThatChangesStateEndsTheOldClipsEvents) {
    // The clip lasts half a frame, so the first frame holds two passes. The change of state at the
    // first event must drop the three still due in it.
    auto& animator = Build({{"Throw", AnimationClip::Loop(0.01f).Event(0.1f, "leave").Event(0.2f, "late")},
                            {"Walk", AnimationClip::Loop(1), 1}});
    animator.OnClipEvent("leave", &animator, [&] { animator.SetMode(1); });
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("leave"));
}

TEST_F(AnimatorTest, TriggersStartTimesAndFollowingStates) {
    auto& animator = Build(
        {{"Rest", AnimationClip::Loop(1)},
         {"Break", AnimationClip::Once(1).Event(0.2f, "crack").Event(0.8f, "open"), {}, "Hit", "Rest"}});
    animator.SetTrigger("Hit");
    RunSeconds(1.1f);
    EXPECT_EQ(animator.CurrentState().name, "Rest");
    // Starting half way passes over the event at 0.2 without firing it; 0.4 s more lead to 0.9,
    // past the one at 0.8.
    animator.Play("Break", 0.5f);
    RunSeconds(0.4f);
    EXPECT_THAT(events, ElementsAre("crack", "open", "open"));
    // Unlike an unknown mode, an unknown state or trigger throws.
    EXPECT_THROW(animator.Play("Missing"), AssetError);
    EXPECT_THROW(animator.SetTrigger("Missing"), AssetError);
}

TEST_F(AnimatorTest, StandsStillWhenStoppedDisabledOrPausedUnlessUnscaled) {
    auto& animator = Build({{"Loop", AnimationClip::Once(1).Event(0, "start")}});
    // None of the three halts below lets the clip begin, so its event at 0 stays due until the
    // animator ignores the scale.
    animator.speed = 0;
    RunFrames();
    animator.speed = 1;
    animator.SetEnabled(false);
    RunFrames();
    animator.SetEnabled(true);
    Time::SetScale(0);
    RunFrames();
    EXPECT_THAT(events, IsEmpty());

    animator.useUnscaledTime = true;
    RunFrames();
    EXPECT_THAT(events, ElementsAre("start"));
}

TEST_F(AnimatorTest, LetsGoOfABoneThatIsDetachedOrDestroyed) {
    Build({{"Loop", AnimationClip::Loop(1).Sway("Arm", Axis::Up).Sway("OtherArm", Axis::Up)}});
    arm.SetParent(nullptr);
    DestroyNow(otherArm.Object());
    // Ten frames bring the sway near its peak, so an arm still driven would stand well off its
    // rest.
    RunFrames(10);
    EXPECT_THAT(arm.Position(), IsNear(ArmRest));
}

TEST_F(AnimatorTest, AClipForAMissingBoneIsReported) {
    Build({{"Loop", AnimationClip::Loop(1).Sway("Tail", Axis::Up)}});
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Tail")));
}

}  // namespace
