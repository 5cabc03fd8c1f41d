#include "flow/launcher/Player.h"
#include "flow/launcher/RopeFollow.h"
#include "flow/launcher/ShootManager.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/hub/SavedUpgrade.h"
#include "framework/saves/PrefManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/AdNetwork.h"
#include "platform/time/Time.h"
#include "support/GameTest.h"

namespace {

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
    static UpgradeData& Range() { return *SavedUpgrade(UpgradeType::Range); }

    /// Follows the spear until it is back, and bounces it once it has passed `bounceZ`.
    Flight Follow(float bounceZ = 100) {
        Flight flight;
        for (const int earlier = resets; resets == earlier && flight.seconds < 5;
             flight.seconds += FrameSeconds) {
            RunFrames();
            if (flight.reach < bounceZ && Spear().Position().z >= bounceZ)
                ActionManager::OnShieldInteract.Raise();
            flight.reach = std::max(flight.reach, Spear().Position().z);
        }
        return flight;
    }

    Flight ThrowWith(float range, float bounceZ = 100) {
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
    EXPECT_NEAR(ThrowWith(1).reach, first.reach, 0.01f);

    const Flight best = ThrowWith(11500);
    EXPECT_NEAR(best.reach, 26.5f, 0.7f);
    EXPECT_NEAR(ThrowWith(99999).reach, best.reach, 0.01f);
    EXPECT_LT(std::max(first.seconds, best.seconds), 1.3f);
    EXPECT_EQ(turns, 4);
    EXPECT_THAT(Spear().LocalPosition(), IsNear({0, Spear().LocalPosition().y, ShootManager::RestZ}));
}

TEST_F(LauncherTest, ABouncedSpearSignalsItsTurnOnceAndComesBack) {
    for (const float bounceZ : {2.f, 6.f, 15.f, 25.f}) {
        const Flight flight = ThrowWith(11500, bounceZ);
        EXPECT_LT(flight.reach, bounceZ + 2);
        EXPECT_LT(flight.seconds, 1.3f) << bounceZ;
        EXPECT_EQ(turns, throws);
        EXPECT_EQ(resets, throws);
    }
}

TEST_F(LauncherTest, APullBendsTheBowAndPressesWithoutAThrowDoNotAddUp) {
    for (int press = 0; press < 3; ++press) {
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
    Press(OpenGround());
    Follow();
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(Spear().LocalPosition().z, ShootManager::FullPullZ);

    Release();
    RunSeconds(0.4f);
    EXPECT_GT(Scene::FindFirst<RopeFollow>()->bones[1]->Position().z, 6);
    Follow();
    EXPECT_EQ(turns, 2);
    for (const auto& bone : Scene::FindFirst<RopeFollow>()->bones) EXPECT_LT(bone->Position().z, 0);
}

TEST_F(LauncherTest, TheLauncherNeitherMovesNorThrowsWhileTheSpearIsOut) {
    Throw();
    Press(OpenGround());
    RunFrames(2);
    InputQueue::Move(OpenGround() + Vec2(100, 0));
    RunFrames(10);
    Release();
    Follow();
    EXPECT_EQ(Launcher().Position().x, 0);
    EXPECT_EQ(throws, 1);
}

TEST_F(LauncherTest, ADragTracksTheFingerAtAnyFrameRateAndScreenSizeAndStopsAtTheBorder) {
    const auto screenX = [] { return Camera::Main()->WorldToScreenPoint(Launcher().Position()).x; };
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
            const float pixels = size.x * (Launcher().Position().x > 0.5f ? -0.2f : 0.2f);
            const float before = screenX();
            drag(pixels, rate);
            EXPECT_NEAR((screenX() - before) / pixels, 1, 0.1f) << size.x << " wide at " << rate;
        }
        Release();
        Follow();
    }

    Press(OpenGround());
    RunFrames(2);
    drag(5000, 60);
    EXPECT_NEAR(Launcher().Position().x, 3.4f, 0.15f);
}

TEST_F(LauncherTest, RangeLevelsSwapTheBowEvenDuringAPull) {
    Press(OpenGround());
    RunFrames(2);
    std::set<std::string> bows;
    for (const int level : {1, 5, 13, 25, 400}) {
        const auto old = ActionManager::BowRenderer();
        ActionManager::OnUpgrade.Raise({.type = UpgradeType::Range, .level = level});
        RunFrames(2);
        EXPECT_FALSE(old);
        EXPECT_GT(ActionManager::BowRenderer()->BlendShapeWeight(0), 0);
        bows.insert(ActionManager::BowRenderer()->Object().name);
    }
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
            ActionManager::OnExperienceCollect.Raise();
            return Scene::FindObject("Offers")->IsActive();
        }));
    };
    const auto openSettings = [this] { Tap("SettingsButton"); };
    const auto destroyBase = [] { ActionManager::OnEnemyHitBase.Raise(EventMessageType::chibi_enemy, 1000); };
    struct Case {
        std::string name;
        std::function<void()> open;
        std::vector<std::function<void()>> answers;
        AdNetwork::Mode ads = AdNetwork::Mode::Finish;
    };
    const auto on = [this](std::string name) { return [this, name] { Tap(name); }; };
    const auto spin = [this] { RunSeconds(3); };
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
        EXPECT_EQ(Time::Scale(), 1) << panel.name;
        EXPECT_EQ(throws, 0) << panel.name;
        EXPECT_TRUE(Spear().Object().GetComponent<ShootManager>()->CanFire()) << panel.name;
    }
}

TEST_F(LauncherTest, FailureCallsTheSpearBackAndScattersTheRig) {
    Throw();
    RunFrames(5);
    const Vec3 bowPlace = ActionManager::BowRenderer()->GetTransform().Position();
    GameManager::Instance().GameFail.Raise();
    EXPECT_EQ(resets, 1);
    RunSeconds(0.5f);
    EXPECT_GT(Distance(ActionManager::BowRenderer()->GetTransform().Position(), bowPlace), 0.7f);
    EXPECT_FALSE(Player::Instance()->rope->Object().IsActive());
}

}  // namespace
