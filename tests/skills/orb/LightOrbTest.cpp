/*
 * Checks the ring of orbs round the bow: its even spacing, its hits, and what it survives. The
 * spacing check is repeated after each change, be it an upgrade, a chest, a restart or a new bow.
 */
#include "platform/render/SkinnedMeshRenderer.h"
#include "skills/orb/Orb.h"
#include "skills/orb/OrbController.h"
#include "support/StandingSkillTest.h"

namespace {

class LightOrbTest : public StandingSkillTest {
protected:
    void ExpectEvenRingOf(int count) {
        // A short wait lets the ring take its new shape before it is measured.
        RunSeconds(0.24f);
        const auto orbs = Scene::FindAll<Orb>();
        ASSERT_EQ(std::ssize(orbs), count);
        const Vec3 spoke = Axis::Forward * Scene::FindFirst<OrbController>()->radius;
        // Each orb stands one equal step further round from straight ahead: three orbs at 0, 120
        // and 240 degrees.
        for (int i = 0; i < count; ++i)
            EXPECT_THAT(orbs[i]->GetTransform().LocalPosition(),
                        IsNear(AngleAxis(360.f / count * i, Axis::Up) * spoke));
    }
};

TEST_F(LightOrbTest, TheRingGrowsWithUpgradesAndChestsAndOutlastsARestart) {
    const int bought = GrantSkill(SkillType::Orb).count;
    ExpectEvenRingOf(bought);
    GrantSkill(SkillType::Orb);
    ExpectEvenRingOf(bought + 1);
    GrantSkillFromChest(SkillType::Orb);
    ExpectEvenRingOf(bought + 2);
    SaveAndRestart();
    ExpectEvenRingOf(bought + 2);
}

TEST_F(LightOrbTest, EachOrbHitsAnEnemyBeforeTheWallOnceATurn) {
    const SkillData& record = Buy(SkillType::Orb);
    const EnemyBaseController& enemy = Dummy(0, 2.6f);
    const int before = enemy.health;
    // The value is the turn in degrees per frame, so 360 / value frames make one full turn, in
    // which each orb passes the enemy once.
    RunFrames(static_cast<int>(360 / record.value));
    EXPECT_EQ(before - enemy.health, record.count);
}

TEST_F(LightOrbTest, SurvivesAChangeOfBowButNotAFailure) {
    const int count = Buy(SkillType::Orb).count;
    const auto oldBow = ActionManager::BowRenderer();
    ActionManager::OnArrowRangeUpgrade.Raise({.type = UpgradeType::Range, .level = 5});
    ExpectEvenRingOf(count);
    EXPECT_FALSE(oldBow);

    GameManager::Instance().GameFail.Raise();
    RunFrames();
    // After the failure, neither a grant nor a chest may bring orbs back.
    GrantSkill(SkillType::Orb);
    GrantSkillFromChest(SkillType::Orb);
    EXPECT_EQ(CountOf<Orb>(true), 0);
}

}  // namespace
