/*
 * Plays out fights against bosses that lose a part of themselves with each hit: one sheds armour,
 * limbs and body pieces, the other is a stack of figures. The fixtures put a boss in front of the
 * player, hold it still and note the player's money. The tests then hit it with spears or skills
 * and compare three separate records: the money gained, the amounts reported when an enemy is
 * removed, and the strikes on the base.
 */
#include "enemies/pieced/EnemyPiecedBoss.h"
#include "enemies/stack/StackBoss.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/render/MeshRenderer.h"
#include "support/BossTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A fifth of the default boss money.
constexpr int PieceMoney = 4;

class PiecemealBossTest : public BossTest {
protected:
    /// Within the first spear's reach, and held in place.
    template <class Boss>
    Ref<Boss> Stand(EnemyType kind) {
        // Speed is zeroed before any time passes, so the boss is still at z = 8 when the test
        // takes over.
        const auto boss = Spawn(kind, 0, 8).GetComponent<Boss>();
        boss->speed = 0;
        // Records the money passed along with the removal of this boss alone. One entry means that
        // it died once, whatever the player's balance says.
        ActionManager::OnEnemyRemove.Attach([=, this](const Ref<EnemyBaseController>& enemy, int money) {
            if (enemy == boss) reports.push_back(money);
        });
        RunSeconds(0.5f);
        // The target point is cleared before the turn, so that the boss has no point left to face
        // and keeps looking at the base.
        boss->nextPoint = nullptr;
        boss->GetTransform().SetRotation(LookRotation(Axis::Back));
        // Taken last, so that Earned() counts from the moment the test gets its boss. A test that
        // stands up several bosses gets a new baseline with each.
        moneyBefore = PrefManager::GetMoney();
        return boss;
    }

    // An Orb costs one hit and pays nothing, which makes it the way to bring a boss to a chosen
    // health. Callers stop short of the last hit so that the boss is still there for the blow
    // under test.
    static void Wear(EnemyBaseController& boss, int hits) {
        for (int hit = 0; hit < hits; ++hit) Apply(SkillType::Orb, boss);
    }

    float Earned() const { return PrefManager::GetMoney() - moneyBefore; }

    std::vector<int> reports;
    float moneyBefore = 0;
};

class PiecedBossTest : public PiecemealBossTest {
protected:
    Ref<EnemyPiecedBoss> Plain() { return Stand<EnemyPiecedBoss>(EnemyType::PiecedBoss); }
    Ref<EnemyPiecedBoss> Armored() { return Stand<EnemyPiecedBoss>(EnemyType::PiecedBossArmor); }
};

TEST_F(PiecedBossTest, TheSpearTakesTheNearerLegsArmourAndThenTheLegWhichPays) {
    const auto boss = Armored();
    // The boss faces the base, so its own left is at positive x.
    constexpr float ItsLeft = 0.6f;

    ThrowAt(ItsLeft);
    EXPECT_THAT(boss->bossInfo.legs, SizeIs(2));
    ASSERT_THAT(Named("LeftLegArmor"), SizeIs(1));
    // Having no parent shows that the armour has come off the boss while still being in the scene.
    // Armour pays nothing; the leg under it does.
    EXPECT_FALSE(Named("LeftLegArmor").front()->GetTransform().Parent());
    EXPECT_EQ(Earned(), 0);

    ThrowAt(ItsLeft);
    RunFrames();
    EXPECT_EQ(boss->Status(), BossStatus::OneLeg);
    EXPECT_EQ(boss->AnimatorController()->ActiveAnimationType(), AnimationType::BossJump);
    EXPECT_THAT(Named("LeftLeg"), IsEmpty());
    EXPECT_THAT(Named("RightLeg"), SizeIs(1));
    EXPECT_EQ(Earned(), PieceMoney);
}

TEST_F(PiecedBossTest, ItDiesWithItsLastBodyPieceAndOnce) {
    using enum BossStatus;
    const auto boss = Plain();
    // Both legs go before the first arm, one limb to a hit, so four hits walk through these four
    // states in order.
    for (const BossStatus status : {OneLeg, NoLeg, OneArm, NoLegNoArm}) {
        Wear(*boss, 1);
        EXPECT_EQ(boss->Status(), status);
    }
    // Leaves one health and one body piece. Nothing may be reported yet, since the boss is still
    // alive.
    Wear(*boss, boss->health - 1);
    ASSERT_THAT(boss->bossInfo.body, SizeIs(1));
    EXPECT_EQ(boss->bossInfo.body.front().bodyPart->Object().name, "Noggin");
    EXPECT_THAT(reports, IsEmpty());

    Apply(SkillType::Fire, *boss);
    // A second death on top of the one by fire. It must not add another entry to the reports.
    boss->OnRevive();
    EXPECT_THAT(reports, ElementsAre(PieceMoney));
    EXPECT_EQ(boss->health, 0);
    // The removal reports the piece's money, yet the balance does not move: a kill by fire earns
    // the player nothing.
    EXPECT_EQ(Earned(), 0);
}

TEST_F(PiecedBossTest, AnEmptyLimbListPassesTheHitOn) {
    const auto boss = Plain();
    // No legs and one arm are left. The first hit has to skip the empty leg list and take that
    // arm, and the second has to skip both lists and take a body piece.
    boss->bossInfo.legs.clear();
    boss->bossInfo.arms.pop_back();
    const auto bodyPieces = boss->bossInfo.body.size();

    Wear(*boss, 2);
    EXPECT_THAT(boss->bossInfo.arms, IsEmpty());
    EXPECT_THAT(boss->bossInfo.body, SizeIs(bodyPieces - 1));
}

TEST_F(PiecedBossTest, FireCostsTwoHitsPoisonCanEndItAndOnlyABombsKillPays) {
    for (const auto& [last, pay] :
         {std::pair(SkillType::Posion, 0), std::pair(SkillType::Bomb, PieceMoney)}) {
        const auto boss = Plain();
        Apply(SkillType::Fire, *boss);
        EXPECT_EQ(boss->health, boss->piecedHealth - 2);

        // Down to one health, so that the skill under test deals the final hit. Poison ends the
        // boss for 0, the bomb for 4.
        Wear(*boss, boss->health - 1);
        Apply(last, *boss);
        EXPECT_TRUE(RunUntil([&] { return !boss; }));
        EXPECT_EQ(Earned(), pay);
    }
}

TEST_F(PiecedBossTest, WhatItDroppedFadesAndGoesAfterItHasDied) {
    Armored()->OnRevive();
    RunSeconds(2.5f);
    for (const char* name : {"LeftArm", "ChestArmor"}) {
        ASSERT_THAT(Named(name), SizeIs(1));
        EXPECT_LT(Named(name).front()->GetComponent<MeshRenderer>()->SharedMaterial()->color.a, 0.9f);
    }
    // The waits add up: the dropped parts are partly transparent after 2.5 seconds and gone by
    // 4.7.
    RunSeconds(2.2f);
    EXPECT_THAT(Named("LeftArm"), IsEmpty());
    EXPECT_THAT(Named("ChestArmor"), IsEmpty());
}

TEST_F(PiecedBossTest, AtTheBaseItSpendsAHitOnEachStrikeAndSkillsPassItBy) {
    const auto boss = Plain();
    // Three health are left, enough for three strikes. Had Fire or Lightning taken any of it, the
    // third strike below would never come.
    Wear(*boss, boss->health - 3);
    boss->OnBaseInteract();
    Apply(SkillType::Fire, *boss);
    Apply(SkillType::Lightning, *boss);
    EXPECT_THAT(strikes, IsEmpty());

    RunSeconds(2.9f);
    EXPECT_EQ(StrikesBy(EventMessageType::pieced_enemy), 2);
    RunSeconds(0.3f);
    EXPECT_EQ(StrikesBy(EventMessageType::pieced_enemy), 3);
    EXPECT_FALSE(boss);
}

class StackBossTest : public PiecemealBossTest {
protected:
    Ref<StackBoss> StackOf(int figures) {
        const auto boss = Stand<StackBoss>(EnemyType::StackBossEnemy);
        // The number of hits is worked out before the first one lands, so the shrinking list does
        // not change it. The wait afterwards lets the remaining figures drop into place.
        Wear(*boss, static_cast<int>(boss->childs.size()) - figures);
        RunSeconds(0.6f);
        return boss;
    }
};

TEST_F(StackBossTest, EachThrowBringsHomeOneFigureAndTheRestDropDown) {
    const auto boss = StackOf(3);
    EXPECT_EQ(Earned(), 0) << "Figures that are blown away do not pay";

    ThrowAt(0);
    RunSeconds(0.6f);
    ASSERT_THAT(boss->childs, SizeIs(2));
    EXPECT_THAT(boss->childs[0]->LocalPosition(), IsNear({}));
    // With one figure gone, the lowest of the rest sits at the boss's origin and the next is one
    // offset above it.
    EXPECT_THAT(boss->childs[1]->LocalPosition(), IsNear({0, boss->yOffSet, boss->zOffSet}));
    EXPECT_EQ(
        boss->childs[0]->Object().GetComponentInChildren<EnemyAnimatorController>()->ActiveAnimationType(),
        AnimationType::NormalRun);

    ThrowAt(0);
    ThrowAt(0);
    EXPECT_THAT(reports, ElementsAre(PieceMoney));
    // Each of the three spear hits pays 4, so 12 in all, while the removal itself is reported once
    // and with the money of a single figure.
    EXPECT_EQ(Earned(), 3 * PieceMoney);
}

TEST_F(StackBossTest, AHitBeforeItsFirstFrameHaltsItOnlyForAMoment) {
    EnemyBaseController& boss = Spawn(EnemyType::StackBossEnemy, 0, 20);
    const float pace = boss.speed;
    // No frame has run since the spawn. The boss must already know its normal pace here, or it
    // could not return to it after the halt.
    Apply(SkillType::Fire, boss);
    EXPECT_EQ(boss.speed, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(boss.speed, pace);
}

TEST_F(StackBossTest, FireBurnsTwoFiguresWhichGoAfterItHasDied) {
    const auto boss = StackOf(2);
    Apply(SkillType::Fire, *boss);
    EXPECT_THAT(reports, ElementsAre(PieceMoney));
    RunSeconds(2.5f);
    // The boss died at once, as fire takes two figures and it had two. The burnt figures outlive
    // it: both are there after 2.5 seconds and gone by 3.2.
    EXPECT_THAT(Named("Figure"), SizeIs(2));
    RunSeconds(0.7f);
    EXPECT_THAT(Named("Figure"), IsEmpty());
    EXPECT_EQ(Earned(), 0);
}

TEST_F(StackBossTest, AtTheBaseEachFigureKicksOnceAndFireTakesNone) {
    const auto boss = StackOf(3);
    const float z = boss->Position().z;
    boss->OnBaseInteract();
    Apply(SkillType::Fire, *boss);

    RunSeconds(1.9f);
    // Two kicks by 1.9 seconds and the third by 2.9. Three in all proves that the fire took no
    // figure.
    EXPECT_EQ(StrikesBy(EventMessageType::stack_enemy), 2);
    RunSeconds(1);
    EXPECT_EQ(StrikesBy(EventMessageType::stack_enemy), 3);
    EXPECT_THAT(reports, SizeIs(1));
    EXPECT_NEAR(boss->Position().z, z - 0.3f, 1e-3f);
    EXPECT_THAT(Named("Figure"), IsEmpty());
}

TEST_F(StackBossTest, ItStopsKickingWhenTheWaveIsLost) {
    StackOf(3)->OnBaseInteract();
    RunSeconds(0.7f);
    // One figure has kicked by now. The failure has to hold back the other two.
    GameManager::Instance().GameFail.Raise();
    RunSeconds(2);
    EXPECT_THAT(strikes, SizeIs(1));
}

}  // namespace
