/*
 * Plays the launcher in the running game, from the pull through the throw to the spear's return.
 * Input comes either from the pointer queue or from events raised directly, and the outcome is
 * read from the spear's position, the bow's blend shape and three counters that listen to the
 * throw, the turn and the reset. A press made while the spear is out takes effect only after the
 * reset, so tests that throw repeatedly follow each flight to its end first.
 */
#include <fmt/core.h>

#include "flow/launcher/Player.h"
#include "flow/launcher/PlayerMovementController.h"
#include "flow/launcher/RopeFollow.h"
#include "flow/launcher/ShootManager.h"
#include "flow/launcher/SpearTuning.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/hub/SavedUpgrade.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/input/Input.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Screen.h"
#include "platform/physics/Joints.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/AdNetwork.h"
#include "platform/storage/Assets.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "support/GameTest.h"

namespace {

// Counters add up over a whole test, so a check after several throws compares totals unless the
// test sets them back to 0.
class LauncherTest : public GameTest {
protected:
    struct Flight {
        float reach = 0;  ///< The world Z that the spear's origin got to.
        float seconds = 0;
    };

    LauncherTest() {
        StartEmptyWave();
        ActionManager::OnFireArrow.Attach([this] { ++throws; });
        ActionManager::OnArrowStartToReturn.Attach([this] { ++turns; });
        ActionManager::OnArrowReset.Attach([this] { ++resets; });
    }

    static Transform& Spear() { return *ActionManager::SpearTransform(); }
    static Transform& Launcher() { return Player::Instance()->GetTransform(); }
    static Vec2 OpenGround() { return Screen::Size() * 0.5f; }
    // The live upgrade data: a value written here stays in force for later throws of the same
    // test.
    static UpgradeData& Range() { return *SavedUpgrade(UpgradeType::Range); }
    static Vec2 Bounds() {
        return Launcher()
            .Object()
            .GetComponent<PlayerMovementController>()
            ->movementSettings.HorizontalBounds();
    }

    /// Follows the spear until it is back, and bounces it once it has passed `bounceZ`.
    Flight Follow(float bounceZ = 100) {
        Flight flight;
        // Waits for a reset later than this call, so call it while the spear is still out. The
        // limit of 5 seconds ends the loop if the spear never returns; the caller then sees it in
        // `seconds`.
        for (const int earlier = resets; resets == earlier && flight.seconds < 5;
             flight.seconds += FrameSeconds) {
            RunFrames();
            // Must come before `reach` is updated: the frame that crosses `bounceZ` still finds
            // the old reach below it, and every later frame finds it at or beyond, so the bounce
            // is raised once. The default of 100 lies beyond any throw's reach and means no
            // bounce.
            if (flight.reach < bounceZ && Spear().Position().z >= bounceZ)
                ActionManager::OnShieldInteract.Raise();
            flight.reach = std::max(flight.reach, Spear().Position().z);
        }
        return flight;
    }

    Flight ThrowWith(float range, float bounceZ = 100) {
        // Set before the throw, which takes its impulse from this value.
        Range().value = range;
        Throw();
        return Follow(bounceZ);
    }

    int throws = 0;
    int turns = 0;
    int resets = 0;
};

TEST_F(LauncherTest, RangeRunsFromMidFieldToTheGatesAndIsClampedAtBothEnds) {
    const Flight first = ThrowWith(Range().value);
    EXPECT_NEAR(first.reach, 13.5f, 1.5f);
    // An impulse of 1 goes as far as the starting range, so the lower clamp is at work.
    EXPECT_NEAR(ThrowWith(1).reach, first.reach, 0.01f);

    const Flight best = ThrowWith(11500);
    EXPECT_NEAR(best.reach, 26.5f, 0.7f);
    // Far above 11500 yet no further: the upper clamp.
    EXPECT_NEAR(ThrowWith(99999).reach, best.reach, 0.01f);
    EXPECT_LT(std::max(first.seconds, best.seconds), 1.3f);
    // One turn for each of the four throws above.
    EXPECT_EQ(turns, 4);
    // The height is compared with itself; x and z are what has to be back in place.
    EXPECT_THAT(Spear().LocalPosition(), IsNear({0, Spear().LocalPosition().y, ShootManager::RestZ}));
}

// The bounds on the spear's numbers are worked out from a spring's formulas: they must foresee the real
// flight.
TEST_F(LauncherTest, TheSpearsTuningForeseesHowFarAThrowGoesAndWhenItIsBack) {
    // The spring pulls towards the fully drawn position, so the predicted reach counts from there
    // and not from the launcher's origin.
    const Vec3 anchor = Launcher().TransformPoint({0, 0, ShootManager::FullPullZ});
    auto& body = *Spear().Object().GetComponent<Rigidbody>();
    auto& spring = *Spear().Object().GetComponent<SpringJoint>();
    // Entries that name no damper use the default of SpearTuning.
    const SpearTuning tunings[] = {{.mass = 150, .spring = 1150},
                                   {.mass = 150, .spring = 1150, .damper = 400},
                                   {.mass = 60, .spring = 2400},
                                   {.mass = 400, .spring = 400, .damper = 150}};
    for (const SpearTuning& tuning : tunings) {
        // Changes the spear that is really thrown, between flights while it is at rest.
        body.mass = tuning.mass;
        spring.spring = tuning.spring;
        spring.damper = tuning.damper;
        for (const float impulse : {6000.f, 11500.f}) {
            const Flight flight = ThrowWith(impulse);
            const std::string what = fmt::format("mass {}, spring {}, damper {}, impulse {}", tuning.mass,
                                                 tuning.spring, tuning.damper, impulse);
            // Allows a tenth of the predicted reach, and below 15 percent of the predicted time,
            // since the flight advances in whole frames.
            EXPECT_NEAR(flight.reach - anchor.z, tuning.Reach(impulse), tuning.Reach(impulse) * 0.1f) << what;
            EXPECT_NEAR(flight.seconds, tuning.ThrowSeconds(), 0.15f * tuning.ThrowSeconds()) << what;
        }
    }
}

TEST_F(LauncherTest, ABouncedSpearSignalsItsTurnOnceAndComesBack) {
    // From just after the release to shortly before the natural turn near 26.5, where the bounce
    // and the spring's own turn come close together.
    for (const float bounceZ : {2.f, 6.f, 15.f, 25.f}) {
        const Flight flight = ThrowWith(11500, bounceZ);
        // A bounced spear may overshoot by less than 2 units before it turns.
        EXPECT_LT(flight.reach, bounceZ + 2);
        EXPECT_LT(flight.seconds, 1.3f) << bounceZ;
        // Totals are compared after every throw, so a turn signalled twice fails in the round
        // where it happens.
        EXPECT_EQ(turns, throws);
        EXPECT_EQ(resets, throws);
    }
}

TEST_F(LauncherTest, APullBendsTheBowAndPressesWithoutAThrowDoNotAddUp) {
    for (int press = 0; press < 3; ++press) {
        // Raised without a matching OnMouseUp. If each pull started from where the last one ended,
        // the third would stand at RestZ - 3 and not at RestZ - 1.
        ActionManager::OnMouseDown.Raise();
        RunSeconds(1.2f);
        EXPECT_FLOAT_EQ(Spear().LocalPosition().z, ShootManager::RestZ - 1);
    }
    EXPECT_FLOAT_EQ(ActionManager::BowRenderer()->BlendShapeWeight(0), 100);
    ActionManager::OnMouseUp.Raise();
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(ActionManager::BowRenderer()->BlendShapeWeight(0), 0);
}

TEST_F(LauncherTest, AFingerHeldThroughTheResetPullsAgainWithALiveRope) {
    Throw();
    // Pressed during the flight and not lifted: no new press follows the reset, so the pull
    // checked below comes from the held finger alone.
    Press(OpenGround());
    Follow();
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(Spear().LocalPosition().z, ShootManager::FullPullZ);

    Release();
    RunSeconds(0.4f);
    // The rope has to travel with the second throw too, so its second bone is already far out in
    // the field.
    EXPECT_GT(Scene::FindFirst<RopeFollow>()->bones[1]->Position().z, 6);
    Follow();
    EXPECT_EQ(turns, 2);
    // With the spear back, the whole rope is behind the launcher's line again.
    for (const auto& bone : Scene::FindFirst<RopeFollow>()->bones) EXPECT_LT(bone->Position().z, 0);
}

TEST_F(LauncherTest, TheLauncherNeitherMovesNorThrowsWhileTheSpearIsOut) {
    Throw();
    Press(OpenGround());
    RunFrames(2);
    // Long enough a drag to shift the launcher if it were listening.
    InputQueue::Move(OpenGround() + Vec2(100, 0));
    RunFrames(10);
    Release();
    Follow();
    EXPECT_EQ(Launcher().Position().x, 0);
    // The release in flight adds nothing to the first throw.
    EXPECT_EQ(throws, 1);
}

TEST_F(LauncherTest, ADragTracksTheFingerAtAnyFrameRateAndScreenSizeAndStopsAtTheBorder) {
    const auto screenX = [] { return Camera::Main()->WorldToScreenPoint(Launcher().Position()).x; };
    // Lasts one second at any rate. The first half moves the finger by `pixels` in all: at 30
    // frames, 15 steps of pixels / 15. In the second half it rests, so that the launcher can catch
    // up. The rates used are even, which makes the steps add up exactly.
    const auto drag = [this](float pixels, int rate) {
        for (int frame = 1; frame <= rate; ++frame) {
            InputQueue::Move(Input::PointerPosition() + Vec2(frame <= rate / 2 ? pixels * 2 / rate : 0, 0));
            engine->RunFrame(1.f / rate);
        }
    };
    for (const Vec2& size : {Vec2(540, 1170), Vec2(750, 1334), Vec2(1536, 2048)}) {
        Screen::SetSize(size.x, size.y);
        Press(OpenGround());
        RunFrames(2);
        for (const int rate : {30, 60, 144}) {
            // Turns back to the left once the launcher is right of 0.5, which keeps the three
            // drags clear of the border, where tracking would stop.
            const float pixels = size.x * (Launcher().Position().x > 0.5f ? -0.2f : 0.2f);
            const float before = screenX();
            drag(pixels, rate);
            // A ratio of 1 means that the launcher moved as many pixels as the finger did.
            EXPECT_NEAR((screenX() - before) / pixels, 1, 0.1f) << size.x << " wide at " << rate;
        }
        // Lifting the finger throws, so the spear has to return before the next size is pressed.
        Release();
        Follow();
    }

    Press(OpenGround());
    RunFrames(2);
    // Far wider than any of the screens, so only the border can end it.
    drag(5000, 60);
    EXPECT_NEAR(Launcher().Position().x, Bounds()[1], 0.15f);
}

/// From the left to the right of what the object's meshes cover on screen, in pixels. Meshes on bones are
/// the rope's, which never reaches as far sideways as the bow.
Vec2 ScreenSpanOf(const Transform& root) {
    // Starts inside out, so the first vertex sets both ends; it stays that way if nothing is
    // covered.
    Vec2 span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const auto& renderer : root.Object().GetComponentsInChildren<MeshRenderer>()) {
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer.Get());
        if (!renderer->mesh || (skinned && !skinned->bones.empty())) continue;
        const MeshData& mesh = renderer->mesh->Data();
        for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
            Vec3 point = mesh.vertices[index].position;
            // Applies the blend shapes by hand, because the mesh data holds the unbent form.
            // Weights run to 100, hence the division. Shapes without position offsets are skipped.
            for (std::size_t shape = 0; skinned && shape < mesh.blendShapes.size(); ++shape) {
                const auto& offsets = mesh.blendShapes[shape].positionOffsets;
                if (!offsets.empty()) point += offsets[index] * skinned->BlendShapeWeight(shape) / 100.f;
            }
            const float x =
                Camera::Main()->WorldToScreenPoint(renderer->GetTransform().TransformPoint(point)).x;
            span = {std::min(span[0], x), std::max(span[1], x)};
        }
    }
    return span;
}

TEST_F(LauncherTest, AtEveryScreenShapeTheLauncherStaysWholeAtItsLimitsAndReachesThePlayingWidth) {
    constexpr float PlayingHalfWidth = 3.25f;
    const float tipHalfWidth = Assets::Load("Launcher")["spear"]["tipWidth"].Float() / 2;
    const float narrowestEnemy = Assets::Load("enemies/EnemyFast")["hitCapsule"]["radius"].Float();
    // The phones and the tablet of the look, then resized windows: narrower than any phone, about as
    // narrow as a tablet may be, and pillar-boxed.
    const std::vector<Vec2> sizes{{540, 1170}, {750, 1334}, {1125, 2436}, {1536, 2048},
                                  {300, 1200}, {600, 1199}, {900, 1200}};
    for (const Vec2& size : sizes) {
        Screen::SetSize(size.x, size.y);
        Screen::SetDpi(200 * size.y / 1170);  // As `--size` sets it: the same phone with finer pixels.
        // Read again after each resize, since the limits follow from the screen's shape.
        const Vec2 bounds = Bounds();
        EXPECT_LE(bounds[1], PlayingHalfWidth) << size.x << "x" << size.y << ": the aim leaves the field";
        // At its limit the launcher need not stand on the field's edge: half the tip's width plus
        // the narrowest enemy's radius may bridge the rest, so an enemy at the very edge can still
        // be hit.
        EXPECT_GE(bounds[1] + tipHalfWidth + narrowestEnemy, PlayingHalfWidth) << size.x << "x" << size.y;
        for (const int range : {1, 5, 13, 25}) {  // One level of each bow.
            ActionManager::OnUpgrade.Raise({.type = UpgradeType::Range, .level = range});
            for (const float x : {bounds[0], bounds[1]}) {
                const Vec3 at = Launcher().Position();
                // Placed directly at the limit, without a drag; the frames that follow let the rig
                // catch up before it is measured.
                Launcher().SetPosition({x, at.y, at.z});
                RunFrames(2);
                const Vec2 span = ScreenSpanOf(Launcher());
                EXPECT_GE(span[0], 0) << size.x << "x" << size.y << ", bow " << range << ", x " << x;
                EXPECT_LE(span[1], size.x) << size.x << "x" << size.y << ", bow " << range << ", x " << x;
            }
        }
    }
}

TEST_F(LauncherTest, RangeLevelsSwapTheBowEvenDuringAPull) {
    Press(OpenGround());
    RunFrames(2);
    std::set<std::string> bows;
    for (const int level : {1, 5, 13, 25, 400}) {
        // Keeps a Ref to the bow in use, which has to turn false when the upgrade replaces it.
        const auto old = ActionManager::BowRenderer();
        ActionManager::OnUpgrade.Raise({.type = UpgradeType::Range, .level = level});
        RunFrames(2);
        EXPECT_FALSE(old);
        // The new bow takes over the pull in progress instead of starting straight.
        EXPECT_GT(ActionManager::BowRenderer()->BlendShapeWeight(0), 0);
        bows.insert(ActionManager::BowRenderer()->Object().name);
    }
    // Five levels but four names: level 400 shares its bow with one of the others.
    EXPECT_EQ(bows.size(), 4u);
}

// The interface hears a tap before the game does, so the tap that closes a panel used to reach the
// launcher as a release over open ground.
TEST_F(LauncherTest, NoTapThatClosesOrAnswersAPanelOrPressesACardThrows) {
    const auto collect = [](CollectableItemType item) {
        return [item] { ActionManager::OnCollectableItemInteract.Raise(item); };
    };
    const auto fillExperience = [this] {
        ASSERT_TRUE(RunUntil([] {
            // The condition itself collects an orb each time it is asked, until the offers open.
            ActionManager::OnExperienceCollect.Raise();
            return Scene::FindObject("Offers")->IsActive();
        }));
    };
    const auto openSettings = [this] { Tap("SettingsButton"); };
    const auto destroyBase = [] { ActionManager::OnEnemyHitBase.Raise(EventMessageType::chibi_enemy, 1000); };
    // One panel: how it opens, the steps that answer it in order, and how advertisements behave
    // meanwhile.
    struct Case {
        std::string name;
        std::function<void()> open;
        std::vector<std::function<void()>> answers;
        AdNetwork::Mode ads = AdNetwork::Mode::Finish;
    };
    const auto on = [this](std::string name) { return [this, name] { Tap(name); }; };
    const auto spin = [this] { RunSeconds(3); };
    // Near the screen's edge, outside the dialog.
    const auto offTheDialog = [this] { Tap(Vec2(Screen::Width() * 0.5f, Screen::Height() * 0.98f)); };
    const std::vector<Case> cases{
        {"settings", openSettings, {on("CloseButton")}},
        {"settings' backdrop", openSettings, {offTheDialog}},
        {"level-up", fillExperience, {on("SkillBox0")}},
        {"heart", collect(CollectableItemType::Heart), {on("HeartFreeButton")}},
        {"heart for a skipped advertisement",
         collect(CollectableItemType::Heart),
         {on("HeartFullButton"), on("AdSkipButton")},
         AdNetwork::Mode::Interactive},
        {"chest", collect(CollectableItemType::Chest), {on("ChestOneButton"), spin, on("ChestOneButton")}},
        {"revive", destroyBase, {on("ReviveButton")}},
        {"upgrade card", [] {}, {on("RangeCard")}},
    };
    // Gives the upgrade card money to spend.
    PrefManager::ChangeMoney(1000);
    for (const Case& panel : cases) {
        AdNetwork::Current().mode = panel.ads;
        throws = 0;
        panel.open();
        RunSeconds(0.5f);
        for (const auto& answer : panel.answers) {
            answer();
            RunSeconds(0.3f);
        }
        RunSeconds(1.5f);
        // Normal time shows that the panel really closed, since a game still held could not throw
        // anyway.
        EXPECT_EQ(Time::Scale(), 1) << panel.name;
        EXPECT_EQ(throws, 0) << panel.name;
        // Guards against the opposite failure, a launcher that stays locked after the panel.
        EXPECT_TRUE(Spear().Object().GetComponent<ShootManager>()->CanFire()) << panel.name;
    }
}

// The field keeps the finger that landed on it: lifted over a button, it throws and presses nothing; lifted
// while a panel holds the game, it lets the spear back to rest.
TEST_F(LauncherTest, APressThatBeganOnTheFieldEndsAlikeWhereverItLifts) {
    const auto centreOf = [](std::string_view name) {
        return ScreenCenterOf(*Scene::FindObject(name)->GetComponent<RectTransform>());
    };
    const auto destroyBase = [] { ActionManager::OnEnemyHitBase.Raise(EventMessageType::chibi_enemy, 1000); };
    struct Case {
        // What the finger is lifted over, what happens while it is held, and how many throws must
        // follow.
        std::string_view liftedOver;
        std::function<void()> whileHeld;
        int throws;
    };
    for (const auto& [liftedOver, whileHeld, expectedThrows] :
         {Case{"SettingsButton", [] {}, 1}, Case{"RangeCard", [] {}, 1},
          Case{"ReviveButton", destroyBase, 0}}) {
        Relaunch();
        StartEmptyWave();
        throws = 0;
        // Attached anew for the relaunched game, whose events no longer reach the constructor's
        // counter.
        ActionManager::OnFireArrow.Attach([this] { ++throws; });
        Press(OpenGround());
        RunSeconds(0.5f);
        whileHeld();
        RunSeconds(0.5f);
        // Looked up after `whileHeld`, which may be what brings the button up.
        const Vec2 lift = centreOf(liftedOver);
        InputQueue::Move(lift);
        RunFrames(2);
        InputQueue::Release(lift);
        RunSeconds(1.2f);  // The bow's spring settles.

        EXPECT_EQ(throws, expectedThrows) << liftedOver;
        if (expectedThrows == 0) {
            EXPECT_FLOAT_EQ(Spear().LocalPosition().z, ShootManager::RestZ) << liftedOver;
            EXPECT_FLOAT_EQ(ActionManager::BowRenderer()->BlendShapeWeight(0), 0) << liftedOver;
        } else {
            // A press on the settings button would have stopped the clock.
            EXPECT_EQ(Time::Scale(), 1) << liftedOver << " was pressed";
        }
    }
}

TEST_F(LauncherTest, FailureCallsTheSpearBackAndScattersTheRig) {
    Throw();
    RunFrames(5);
    const Vec3 bowPlace = ActionManager::BowRenderer()->GetTransform().Position();
    GameManager::Instance().GameFail.Raise();
    // Checked before another frame runs: the reset comes within the event itself.
    EXPECT_EQ(resets, 1);
    RunSeconds(0.5f);
    // The bow has been thrown clear of its place, not merely shaken.
    EXPECT_GT(Distance(ActionManager::BowRenderer()->GetTransform().Position(), bowPlace), 0.7f);
    EXPECT_FALSE(Player::Instance()->rope->Object().IsActive());
}

}  // namespace
