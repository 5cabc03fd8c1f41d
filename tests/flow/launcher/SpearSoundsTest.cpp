#include "enemies/core/EnemyBaseController.h"
#include "flow/launcher/SpearTipController.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "support/GameTest.h"
#include "support/MixProbe.h"

namespace {

/// The spear's hits, heard in the real scene without music.
class SpearSoundsTest : public GameTest {
protected:
    SpearSoundsTest() {
        PrefManager::SetMusic(0);
        StartEmptyWave();
    }

    /// Throws at enemies standing at `places`, and returns how the last of them to be hit sounds. That one
    /// stands at z 13, where the throw's own sound has died away, so that it is heard alone.
    MixProbe::Match LastHit(const std::vector<Vec2>& places) {
        for (const Vec2& place : places) Spawn(EnemyType::ChibiEnemy, place.x, place.y).speed = 0;
        RunSeconds(1);  // Until all is quiet.
        Throw();
        EXPECT_TRUE(RunUntil([&] { return SkeweredCount() == std::ssize(places); }));
        const auto mix = MixProbe::Record(0.1f, [this] { RunFrames(); });
        RunSeconds(2);  // The spear is back.
        return MixProbe::Find(mix, AudioType::EnemyHit);
    }

    static int SkeweredCount() {
        int count = 0;
        for (const auto& tip : Scene::FindAll<SpearTipController>()) count += tip->ChibiCount;
        return count;
    }
};

// A step of the scale from its root is two semitones; each play may stray by a little.
constexpr float Leeway = 0.5f;

TEST_F(SpearSoundsTest, AKillIsHeardAndEachFurtherKillOfTheThrowAStepOfTheScaleHigher) {
    const MixProbe::Match alone = LastHit({{0, 13}});
    const MixProbe::Match second = LastHit({{0, 5}, {0, 13}});
    const MixProbe::Match third = LastHit({{0, 5}, {0, 9}, {0, 13}});

    for (const auto& hit : {alone, second, third}) EXPECT_GT(hit.likeness, 0.9f);
    EXPECT_NEAR(alone.semitones, 0, Leeway);
    EXPECT_NEAR(second.semitones, 2, Leeway);
    EXPECT_NEAR(third.semitones, 4, Leeway);
}

TEST_F(SpearSoundsTest, TheScaleClimbsOverEveryTipOfTheSpear) {
    ActionManager::OnUpgrade.Raise({.type = UpgradeType::Count, .level = 2});
    const auto tips = Scene::FindAll<SpearTipController>();
    ASSERT_EQ(tips.size(), 2u);
    const MixProbe::Match second =
        LastHit({{tips[0]->GetTransform().Position().x, 5}, {tips[1]->GetTransform().Position().x, 13}});
    EXPECT_GT(second.likeness, 0.9f);
    EXPECT_NEAR(second.semitones, 2, Leeway);
}

}  // namespace
