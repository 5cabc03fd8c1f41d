/*
 * Runs tweens through simulated time, then checks where a scene object stands and which callbacks
 * ran. A tween is created on a target or a pair of functions, shaped by chained settings and
 * advanced by the engine's updates, so nothing completes until frames run. The fixture shares one
 * body and a list of notes, and callbacks append to that list to make their order visible.
 * Completion, a kill and the loss of the target end in OnKill, whereas a tween dropped with its
 * scene ends silently.
 */
#include "platform/math/AnimationCurve.h"
#include "platform/scene/Templates.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    // Only the pointer is captured, so `what` has to outlive the tween; string literals do.
    Tween::Callback Note(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }
    float X() const { return body->Position().x; }

    Ref<Transform> body = SceneObject::Create("Body").GetTransform();
    std::vector<std::string> notes;
};

}  // namespace

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndCallsBackInOrder) {
    const Tween tween = Tween::MoveX(body, 4, 1)
                            .Relative()
                            .Delay(0.5f)
                            .OnStart(Note("start"))
                            .OnComplete(Note("complete"))
                            .OnKill(Note("kill"));
    RunSeconds(0.4f);
    EXPECT_TRUE(notes.empty());
    // The start is read when the delay ends, so a move made during the delay shifts the whole
    // tween.
    body->SetPosition({10, 3, 0});
    RunSeconds(0.6f);
    // One second in, the tween is at its half-way time. The default ease has covered 0.75 of the 4
    // units by then, so x is 10 + 3.
    EXPECT_THAT(body->Position(), IsNear({13, 3, 0}));
    EXPECT_TRUE(tween.IsActive());
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 14);
    EXPECT_FALSE(tween.IsActive());
    // OnKill also follows a normal completion, after OnComplete.
    EXPECT_THAT(notes, ElementsAre("start", "complete", "kill"));
}

TEST_F(TweenTest, LoopsRestartRunBackOrAddUp) {
    // The first check falls 0.2 into the second loop, where InQuad gives 0.04. Yoyo plays the
    // eased motion backwards, so it stands at 0.8^2 = 0.64 and not at 1 - 0.04. Incremental adds
    // the 1 gained by the first loop.
    const struct {
        LoopType type;
        float inSecondLoop;
        float atEnd;
    } cases[] = {
        {LoopType::Restart, 0.04f, 1}, {LoopType::Yoyo, 0.64f, 0}, {LoopType::Incremental, 1.04f, 2}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        // The body stays where the last case left it, so the start has to be set explicitly.
        Tween::MoveX(body, 1, 1).From(0).Eased(Ease::InQuad).Loops(2, type);
        RunSeconds(1.2f);
        EXPECT_NEAR(X(), inSecondLoop, 1e-4f);
        RunSeconds(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, KillingByIdentifierTakesOnlyThoseTweensAndSparesOneStartedMeanwhile) {
    Tween restarted;
    Tween::MoveX(body, 1, 1).Id(body).OnComplete(Note("complete")).OnKill([&] {
        restarted = Tween::MoveZ(body, 1, 1).Id(body);
    });
    Tween::MoveX(body, 1, 1).Delay(5).Id(body->Id()).OnKill(Note("kill"));
    Tween::MoveY(body, 1, 1).Id({"Roll", body});
    Tween::Scale(body, 2, 1).Id(body->Object());
    Tween::Scale(body, 2, 1);
    RunSeconds(0.5f);

    // Takes the first two tweens: a Ref and the Id() of what it refers to make the same
    // identifier. The scene object's identifier and the pair with "Roll" are different ones.
    Tween::Kill(body);
    // Half of a pair matches nothing, and the empty identifier below does not match tweens that
    // were given none.
    Tween::Kill("Roll");
    Tween::Kill(TweenId());
    EXPECT_TRUE(restarted.IsActive());
    // Five tweens less the two killed, plus the one started by OnKill while the kill was under
    // way.
    EXPECT_EQ(Tween::ActiveCount(), 4);
    RunSeconds(1);
    // x stopped half a second in, at 0.75 under the default ease. z is the restarted tween, which
    // has run its full second.
    EXPECT_THAT(body->Position(), IsNear({0.75f, 1, 1}));
    EXPECT_THAT(notes, ElementsAre("kill"));
    EXPECT_FALSE(Tween::IsTweening(body));
}

// The record of an ended tween is reused for the next one, which the old handle must not reach.
TEST_F(TweenTest, AnEndedTweensHandleLeavesTheTweenAfterItAlone) {
    Tween ended = Tween::MoveX(body, 1, 0.1f);
    RunSeconds(0.2f);
    const Tween next = Tween::MoveX(body, 3, 1).Eased(Ease::Linear).OnKill(Note("next killed"));
    // Settings and kills through a stale handle do nothing. Had the delay reached the new tween, x
    // would still be 1 half a second later, not 2.
    ended.Delay(5).Kill();
    EXPECT_FALSE(ended.IsActive());
    EXPECT_TRUE(next.IsActive());
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 2, 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(X(), 3);
    EXPECT_THAT(notes, ElementsAre("next killed"));
}

TEST_F(TweenTest, EndsWithItsTargetAndVanishesWithItsScene) {
    Tween::MoveX(body, 1, 1).OnComplete(Note("complete")).OnKill(Note("target gone"));
    // Losing the target kills the tween, so OnKill runs and OnComplete does not.
    Destroy(body->Object());
    RunSeconds(1.1f);
    EXPECT_THAT(notes, ElementsAre("target gone"));

    SceneObject& kept = SceneObject::Create("Kept");
    kept.KeepAcrossLoads();
    Tween::MoveX(kept.GetTransform(), 1, 1).OnComplete(Note("kept"));
    Templates::RegisterScene("Empty", [] {});
    // Both zero-length tweens are due on the same update. The first loads a scene, and the second
    // disappears with the old one before it can complete, without its OnKill. The tween on the
    // kept object carries on.
    Tween::Between(0, 1, 0, [](int) {}).OnComplete([] { Scene::Load("Empty"); });
    Tween::Between(0, 1, 0, [](int) {}).Id("late").OnKill(Note("late"));
    RunSeconds(1.1f);
    EXPECT_THAT(notes, ElementsAre("target gone", "kept"));
    EXPECT_FALSE(Tween::IsTweening("late"));
}

TEST_F(TweenTest, OnlyUnscaledTweensKeepRealTimeOnEitherUpdate) {
    for (const float scale : {0.f, 0.5f}) {
        Time::SetScale(scale);
        body->SetPosition({});
        Tween::MoveX(body, 10, 10).Eased(Ease::Linear).Id("all");
        Tween::MoveY(body, 10, 10).Eased(Ease::Linear).Id("all").Unscaled();
        // Even at a scale of 0, when scaled time stands still, an unscaled tween on the fixed
        // update has to advance.
        Tween::MoveZ(body, 10, 10).Eased(Ease::Linear).Id("all").Unscaled().UpdateOn(UpdateType::Fixed);
        RunSeconds(1);
        EXPECT_THAT(body->Position(), IsNear({scale, 1, 1})) << scale;
        // The tweens last ten seconds, so without this they would run on into the next round.
        Tween::Kill("all");
    }
}

TEST_F(TweenTest, AZeroLengthTweenCompletesOnTheNextUpdate) {
    Tween::MoveX(body, 1, 0).OnComplete([&] { Tween::MoveX(body, 2, 0); });
    EXPECT_EQ(X(), 0);
    RunFrames();
    // The tween started from OnComplete waits for the next update; had it run in the same one, x
    // would be 2 already.
    EXPECT_EQ(X(), 1);
    RunFrames();
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, AThrowingTweenIsLoggedOnceAndTheOthersGoOn) {
    Tween::Between(0.f, 1.f, 1, [](float) { throw std::runtime_error("broken"); });
    Tween::MoveX(body, 1, 0.1f);
    RunSeconds(0.2f);
    // Twelve or so frames would log as many errors if the tween were kept after its first throw.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, TweensCountersColoursScalesAndCurves) {
    int count = 0;
    Color color = Color::Black();
    // Floats near two billion are 128 apart, so the count ends exactly only if integers are not
    // interpolated as floats.
    Tween::Between(0, 2'000'000'001, 1, [&](int value) { count = value; });
    Tween::To([&] { return color; }, [&](Color value) { color = value; }, Color{1, 0.5f, 0, 0}, 1);
    // The curve's keys span 0 to 2 and are stretched over the duration. Half-way through, the
    // curve is read at 1, where 1.5 times the distance of 2 gives x = 3.
    Tween::MoveX(body, 2, 1).Eased(AnimationCurve{{0, 0}, {1, 1.5f}, {2, 1}});
    body->SetLocalScale({1, 2, 3});
    // ScaleIn takes the present scale as its goal and shrinks the body at once, despite the delay,
    // so the scale has to be set first.
    Tween::ScaleIn(body, 0.5f).Delay(0.5f);
    EXPECT_EQ(body->LocalScale(), Vec3(0));
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 3, 1e-4f);
    RunSeconds(0.5f);
    EXPECT_EQ(count, 2'000'000'001);
    EXPECT_EQ(color, (Color{1, 0.5f, 0, 0}));
    EXPECT_EQ(body->LocalScale(), Vec3(1, 2, 3));
}

TEST_F(TweenTest, RotationsPassThroughTheExpectedHalfWayPose) {
    // Shortest turns from 350 to 30 through 0, so half-way is 10. Beyond360 keeps the full 540
    // degrees, and so does a relative turn of -400: 10 - 200 = -190. LocalAxisAdd multiplies the
    // added turn onto the right of the start.
    const struct {
        Vec3 start;
        Vec3 to;
        RotateMode mode;
        bool relative;
        Quat halfWay;
    } cases[] = {
        {{0, 350, 0}, {0, 30, 0}, RotateMode::Shortest, false, FromEuler({0, 10, 0})},
        {{0, 0, 0}, {0, 540, 0}, RotateMode::Beyond360, false, FromEuler({0, 270, 0})},
        {{0, 10, 0}, {0, -400, 0}, RotateMode::Shortest, true, FromEuler({0, -190, 0})},
        {{-110, 20, 0}, {0, 20, 0}, RotateMode::Shortest, false, FromEuler({-55, 20, 0})},
        {{120, 0, 0}, {40, 0, 0}, RotateMode::Shortest, true, FromEuler({140, 0, 0})},
        {{90, 0, 0},
         {0, 180, 0},
         RotateMode::LocalAxisAdd,
         false,
         FromEuler({90, 0, 0}) * FromEuler({0, 90, 0})},
    };
    for (const auto& [start, to, mode, relative, halfWay] : cases) {
        body->SetEulerAngles(start);
        Tween turn = Tween::LocalRotate(body, to, 0.2f, mode).Eased(Ease::Linear);
        if (relative) turn.Relative();
        RunSeconds(0.1f);
        // Two directions settle a pose, while comparing quaternions would trip over q and -q being
        // the same rotation.
        EXPECT_THAT(body->Forward(), IsNear(halfWay * Axis::Forward)) << testing::PrintToString(to);
        EXPECT_THAT(body->Up(), IsNear(halfWay * Axis::Up)) << testing::PrintToString(to);
        turn.Kill();
    }
    Tween::LookAt(body, {-5, 0, 0}, 0.1f);
    RunSeconds(0.1f);
    EXPECT_THAT(body->Forward(), IsNear(Axis::Left));
}

TEST_F(TweenTest, ALinearPathKeepsAnEvenSpeedPastRepeatedPoints) {
    Tween::Path(body, {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {1, 0, 3}}, 1).Eased(Ease::Linear);
    RunSeconds(0.5f);
    // The path is 1 + 3 = 4 long, and half of that is the first leg plus 1 along z. The repeated
    // last point adds no length.
    EXPECT_THAT(body->Position(), IsNear({1, 0, 1}));
    RunSeconds(0.5f);
    // A path whose one point is where the body already stands has no length and no direction to
    // look along, and must still leave the position intact.
    Tween::Path(body, {body->Position()}, 1, {.type = PathType::CatmullRom, .lookAlong = true});
    RunSeconds(0.5f);
    EXPECT_EQ(body->Position(), Vec3(1, 0, 3));
}

TEST_F(TweenTest, ALocalCurveRoundsItsPointsAndFacesAlongItself) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetPositionAndRotation({10, 0, 0}, FromEuler({0, 90, 0}));
    // Keeps the local pose, so the body starts at the parent's origin. The parent's yaw of 90
    // degrees turns local z into world x, which takes the local point (0, 4, 4) to (14, 4, 0).
    body->SetParent(parent, false);
    Tween::Path(body, {{0, 4, 4}, {0, 0, 8}}, 1, {PathType::CatmullRom, Space::Local, true})
        .Eased(Ease::Linear);
    RunSeconds(0.3f);
    // On straight legs y and z would still be equal here, so the lead of y shows the curve
    // bulging.
    EXPECT_GT(body->LocalPosition().y, body->LocalPosition().z + 0.3f);
    RunSeconds(0.2f);
    EXPECT_THAT(body->Position(), IsNear({14, 4, 0}));
    EXPECT_THAT(body->Forward(), IsNear(Axis::Right));
    RunSeconds(0.5f);
    EXPECT_THAT(body->Position(), IsNear({18, 0, 0}));
    EXPECT_LT(body->Forward().y, -0.5f);
}

TEST_F(TweenTest, AJumpPeaksAtItsPowerAndAShakeComesHome) {
    body->SetPosition({0, 1, 2});
    Tween::Jump(body, {0, 0, 8}, 2, 1, 1).Relative();
    RunSeconds(0.5f);
    // Half-way the jump adds its full power of 2 to the height of 1, with z at 2 + 8 / 2.
    EXPECT_THAT(body->Position(), IsNear({0, 3, 6}));
    RunSeconds(0.5f);
    const Vec3 landing{0, 1, 10};
    EXPECT_EQ(body->Position(), landing);

    float farthest = 0;
    // The offset is sampled after each step, since the shake ends exactly where it began and
    // leaves no trace.
    Tween::Shake(body, 0.05f, {.strength = 0.5f}).OnUpdate([&] {
        farthest = std::max(farthest, Distance(body->Position(), landing));
    });
    RunSeconds(0.1f);
    EXPECT_NEAR(farthest, 0.4f, 0.1f);
    EXPECT_EQ(body->Position(), landing);
}
