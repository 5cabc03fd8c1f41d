// A boss's wind-up is heard from the start of its attack until its blow lands, and never after it has gone.

#include <cmath>
#include <functional>

#include "enemies/pangolier/PangolierController.h"
#include "enemies/stack/StackBoss.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "platform/audio/AudioListener.h"
#include "support/MixProbe.h"
#include "support/PiecemealBossTest.h"

namespace {

class BossWindUpTest;

/// A boss that starts an attack, and the sign that its blow has landed.
struct Attack {
    std::string name;
    std::function<Ref<EnemyBaseController>(BossWindUpTest&)> start;
    std::function<bool(BossWindUpTest&, const EnemyBaseController&)> landed;
};

void PrintTo(const Attack& attack, std::ostream* out) {
    *out << attack.name;
}

/// Heard without music, in a wave where nothing else sounds.
class BossWindUpTest : public PiecemealBossTest {
public:
    BossWindUpTest() {
        PrefManager::SetMusic(0);
        // The wave's banner would sound over the first wind-ups.
        AudioListener::SetLayerLevel(AudioLayer::Interface, 0);
    }

    /// The pangolier, whose leap at the base is one of the longest wind-ups.
    Ref<PangolierController> Pangolier() {
        const auto boss = Place<PangolierController>(EnemyType::PangolierBoss, 0, 14);
        boss->skillCooldown = 0.1f;
        return boss;
    }
    Ref<StackBoss> StackAtTheBase() {
        const auto boss = StandInReach<StackBoss>(EnemyType::StackBossEnemy);
        RunSeconds(1);  // Until the pop of its arrival is over.
        boss->OnBaseInteract();
        return boss;
    }

    /// How many wind-ups have ended since the last call.
    static int EndedWindUps() { return MixProbe::Ended(AudioListener::TakeReports(), AudioType::BossWindUp); }
    /// A wind-up is held by one of the controllers of the boss's clips.
    static bool WindsUp(const EnemyBaseController& boss) {
        return std::ranges::any_of(boss.GetComponentsInChildren<EnemyAnimatorController>(),
                                   [](const auto& clips) { return clips->HoldsSound(); });
    }
    /// Runs until `boss` winds up, with every voice that ends reported from then on.
    void UntilItWindsUp(const Ref<EnemyBaseController>& boss) {
        AudioListener::SetTracing(true);
        ASSERT_TRUE(RunUntil([&] { return boss && WindsUp(*boss); })) << "it winds up";
        EndedWindUps();
    }

    using BossTest::Place;
    using EnemyTest::Hit;
    using EnemyTest::strikes;
};

float Decibels(float ratio) {
    return 20 * std::log10(std::max(ratio, 1e-9f));
}

std::vector<Attack> Attacks() {
    return {
        {"ThePangolierLeapsAtTheBase",
         [](BossWindUpTest& test) { return Ref<EnemyBaseController>(test.Pangolier()); },
         [](BossWindUpTest&, const EnemyBaseController& boss) {
             return boss.AnimatorController()->ActiveAnimationType() == AnimationType::PangolierRoll;
         }},
        // The highest voice, whose clip is played fastest.
        {"TheStackBossKicksTheBase",
         [](BossWindUpTest& test) { return Ref<EnemyBaseController>(test.StackAtTheBase()); },
         [](BossWindUpTest& test, const EnemyBaseController&) { return !test.strikes.empty(); }},
        // Its wobble at the base winds up the bounce that throws it back, and it lands from that.
        {"TheSlimeBouncesOffTheBase",
         [](BossWindUpTest& test) { return test.Place<EnemyBaseController>(EnemyType::SlimyBoss, 0, 3); },
         [](BossWindUpTest&, const EnemyBaseController& boss) { return !boss.baseEntered; }},
        // The lowest, played slowest.
        {"TheGolemStrikesTheBase",
         [](BossWindUpTest& test) { return test.Place<EnemyBaseController>(EnemyType::GolemBoss, 0, 3); },
         [](BossWindUpTest& test, const EnemyBaseController&) { return !test.strikes.empty(); }},
    };
}

class BossWindUpUntilItsBlow : public BossWindUpTest, public testing::WithParamInterface<Attack> {};

TEST_P(BossWindUpUntilItsBlow, IsHeldAtItsTopUntilTheBlowLandsAndLetGoThere) {
    const Ref<EnemyBaseController> boss = GetParam().start(*this);
    UntilItWindsUp(boss);

    std::vector<float> peaks;
    int endedEarly = 0;
    while (!GetParam().landed(*this, *boss)) {
        ASSERT_LT(peaks.size(), 500u) << "the blow lands";
        RunFrames();
        peaks.push_back(MixProbe::LastPeak());
        endedEarly += EndedWindUps();
    }
    EXPECT_EQ(endedEarly, 0) << "it lasts until the blow";
    ASSERT_GE(peaks.size(), 4u);
    // The wind-up's top, from the middle of its rise, after what sounded as it began (the slime's wobble
    // starts as it hits the base), to the frame before the one in which the blow lands and sounds too.
    const float loudest = std::ranges::max(
        std::span(peaks).subspan(peaks.size() / 2).first(peaks.size() - 1 - peaks.size() / 2));
    // The frames before that one.
    const float beforeTheBlow = std::ranges::max(std::span(peaks).last(4).first(3));
    EXPECT_GT(Decibels(beforeTheBlow / loudest), -6)
        << "still at its top, after " << peaks.size() << " frames";

    EXPECT_FALSE(WindsUp(*boss)) << "let go at the blow";
    RunSeconds(0.3f);
    EXPECT_EQ(EndedWindUps(), 1) << "and gone after its fade";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossWindUpUntilItsBlow, testing::ValuesIn(Attacks()),
                         [](const auto& info) { return info.param.name; });

/// A way in which a wind-up's attack ends before its blow.
struct Ending {
    std::string name;
    std::function<void(BossWindUpTest&, PangolierController&)> end;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class BossWindUpCutShort : public BossWindUpTest, public testing::WithParamInterface<Ending> {};

TEST_P(BossWindUpCutShort, LeavesNothingSoundingAfterItsFade) {
    const Ref<PangolierController> boss = Pangolier();
    UntilItWindsUp(boss);
    RunSeconds(0.3f);
    ASSERT_TRUE(WindsUp(*boss)) << "in the middle of its wind-up";

    GetParam().end(*this, *boss);
    RunSeconds(0.3f);
    EXPECT_EQ(EndedWindUps(), 1) << "gone after its fade";
    EXPECT_FALSE(boss && WindsUp(*boss)) << "and none started anew";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, BossWindUpCutShort,
    testing::Values(
        Ending{"ItDies",
               [](BossWindUpTest&, PangolierController& boss) {
                   boss.health = 1;
                   BossWindUpTest::Hit(boss, SkillType::Orb);
               }},
        Ending{"ItIsBlownAwayByARevive", [](BossWindUpTest&, PangolierController& boss) { boss.OnRevive(); }},
        Ending{"ItLeavesTheField", [](BossWindUpTest&, PangolierController& boss) { boss.LeaveField(); }},
        Ending{"TheWaveIsWon",
               [](BossWindUpTest&, PangolierController&) { GameManager::Instance().GameWin.Raise(); }},
        // The ice stills it, and its chime is heard in the wind-up's place.
        Ending{"ItIsFrozen", [](BossWindUpTest&,
                                PangolierController& boss) { BossWindUpTest::Hit(boss, SkillType::Freeze); }},
        Ending{"AnotherClipTakesOver",
               [](BossWindUpTest&, PangolierController& boss) {
                   boss.AnimatorController()->SetAnimation(AnimationType::PangolierWalk, 1);
               }}),
    [](const auto& info) { return info.param.name; });

// Time that stands still for a panel holds the wind-up with the attack, which both go on afterwards.
TEST_F(BossWindUpTest, WaitsWithItsAttackWhileTheGameIsStopped) {
    const Ref<PangolierController> boss = Pangolier();
    UntilItWindsUp(boss);
    GameManager::Instance().Pause();
    RunSeconds(3);
    EXPECT_TRUE(WindsUp(*boss));
    EXPECT_EQ(EndedWindUps(), 0);
    GameManager::Instance().Resume();
    ASSERT_TRUE(RunUntil([&] { return !WindsUp(*boss); }, 3));
    RunSeconds(0.3f);
    EXPECT_EQ(EndedWindUps(), 1);
}

}  // namespace
