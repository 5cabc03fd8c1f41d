/*
 * Follows a wizard's spells and the stones they raise: where stones and skeletons appear, what
 * ends the casting, and how a stone breaks. StandingWizard fixes his place and counts.
 * RaiseLastStone occupies the only free stone point, so a further spell can raise nothing until
 * that stone breaks and returns its point.
 */
#include "enemies/wizard/EnemyWizard.h"
#include "enemies/wizard/Stone.h"
#include "flow/map/LevelController.h"
#include "framework/game/GameManager.h"
#include "framework/managers/MaterialManager.h"
#include "framework/managers/PrefabManager.h"
#include "platform/render/Renderer.h"
#include "support/BossTest.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

class WizardBossTest : public BossTest {
protected:
    Ref<EnemyWizard> StandingWizard(float x, float z) {
        const auto wizard = Place<EnemyWizard>(EnemyType::EnemyWizard, x, z);
        wizard->speed = 0;
        wizard->stoneCount = 3;
        wizard->skeletonCount = 4;
        wizard->magicCoolDown = 8;
        RunFrames();
        return wizard;
    }

    /// On the map's only free stone point.
    static Ref<Stone> RaiseLastStone(Vec3 position) {
        // Throws if no stone point is free, instead of reading past the end of the list.
        const auto point = Map().GetAllSpecialPoint(SpecialPointType::StonePoint).at(0);
        point->GetTransform().SetPosition(position);
        GameManager::Instance().PrefabManager().CreateStone(point);
        // Finds the right stone only while no other has been raised.
        return Scene::FindFirst<Stone>();
    }
};

TEST_F(WizardBossTest, ASpellRaisesStonesAndSummonsSkeletonsInsideTheField) {
    const auto wizard = StandingWizard(3, 5.5f);
    RunSeconds(1.8f);
    EXPECT_TRUE(Plays(*wizard, AnimationType::WizardWalk));
    ASSERT_TRUE(RunUntil([] { return !Named("EnemyFast").empty(); }, 4));

    // stoneCount is 3, but two stones are accepted as well.
    EXPECT_THAT(Named("Stone"), SizeIs(AllOf(Ge(2u), Le(3u))));
    EXPECT_THAT(Named("EnemyFast"), SizeIs(4));
    for (const auto& skeleton : Named("EnemyFast")) {
        const Vec3 place = skeleton->GetTransform().Position();
        // He stands at x 3 and z 5.5, so skeletons may be 2.1 away toward lower x but only 0.25
        // toward higher x: the field's edge cuts the area short.
        EXPECT_THAT(place.x, AllOf(Ge(0.9f), Le(3.25f)));
        EXPECT_THAT(place.z, AllOf(Ge(5), Le(7.5f)));
        EXPECT_EQ(place.y, 0);
        EXPECT_EQ(skeleton->GetComponentInChildren<EnemyAnimatorController>()->ActiveAnimationType(),
                  AnimationType::EnemyFastClimb);
    }
}

TEST_F(WizardBossTest, AFailureStopsTheSpellsEvenBeforeTheFirst) {
    StandingWizard(0, 15);
    GameManager::Instance().GameFail.Raise();
    // Longer than the 5.8 seconds (1.8 + 4) within which the first test expects a spell.
    RunSeconds(8);
    EXPECT_THAT(Named("Stone"), IsEmpty());
}

TEST_F(WizardBossTest, AStoneStopsOneSpearAndGivesItsPointBack) {
    const auto stone = RaiseLastStone({1, 0.5f, 5});
    const auto wizard = StandingWizard(1, 8);
    const int health = wizard->health;
    wizard->StoneSpawn();
    // No point is free, so the count stays at one, while the stone already there finishes rising
    // from 0.5 to 1.
    RunSeconds(1.1f);
    EXPECT_THAT(Named("Stone"), SizeIs(1));
    EXPECT_THAT(stone->GetTransform().Position(), IsNear({1, 1, 5}));
    EXPECT_EQ(stone->GetComponent<Renderer>()->SharedMaterial(),
              GameManager::Instance().MaterialManager().colorSet.stoneColorPalette.outerMaterial);

    // The stone at z 5 stands in the same lane as the wizard at 8 and takes the spear for him.
    ThrowAt(1);
    EXPECT_FALSE(stone);
    EXPECT_EQ(wizard->health, health);
    wizard->StoneSpawn();
    RunSeconds(0.4f);
    EXPECT_THAT(Named("Stone"), SizeIs(1));
}

TEST_F(WizardBossTest, AStoneStruckTwiceAtOnceBreaksOnceAndItsFragmentsFade) {
    const auto stone = RaiseLastStone({0, 0.5f, 9});
    int bounces = 0;
    stone->OnInteract([&] { ++bounces; });
    // Comes before any frame has run, so the stone must remember that it is broken. Otherwise its
    // point would be returned twice and listed twice.
    stone->OnInteract([&] { ++bounces; });
    EXPECT_EQ(bounces, 1);
    EXPECT_THAT(Map().GetAllSpecialPoint(SpecialPointType::StonePoint), SizeIs(1));

    RunSeconds(1);
    EXPECT_THAT(Named("Piece"), testing::Not(IsEmpty()));
    RunSeconds(0.2f);
    EXPECT_THAT(Named("Piece"), IsEmpty());
}

TEST_F(WizardBossTest, AFireContactCostsTwoHealthAndAtTwoLeavesABurningRagdoll) {
    const auto wizard = StandingWizard(0, 15);
    wizard->health = 4;
    Hit(*wizard, SkillType::Fire);
    // Each contact costs two: 4 becomes 2, and the next one is fatal.
    EXPECT_EQ(wizard->health, 2);
    Hit(*wizard, SkillType::Fire);
    RunFrames();
    EXPECT_FALSE(wizard);
    EXPECT_THAT(Named("GA_EnemyFire"), SizeIs(1));
}

}  // namespace
