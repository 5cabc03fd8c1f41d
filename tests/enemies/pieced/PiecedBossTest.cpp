/*
 * Takes apart a boss whose health is spread over legs, arms and body pieces, in a plain and an
 * armoured form. Hits remove limbs before body pieces, the status follows what is left, and the
 * boss dies with its last piece. The tests wear it down by a set number of hits and then compare
 * the remaining lists, the dropped objects, the reports and the money.
 */
#include "enemies/pieced/EnemyPiecedBoss.h"
#include "framework/types/EventMessageType.h"
#include "platform/render/MeshRenderer.h"
#include "support/PiecemealBossTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PiecedBossTest : public PiecemealBossTest {
protected:
    Ref<EnemyPiecedBoss> Plain() { return StandInReach<EnemyPiecedBoss>(EnemyType::PiecedBoss); }
    Ref<EnemyPiecedBoss> Armored() { return StandInReach<EnemyPiecedBoss>(EnemyType::PiecedBossArmor); }
};

TEST_F(PiecedBossTest, TheSpearTakesTheNearerLegsArmourAndThenTheLegWhichPays) {
    const auto boss = Armored();
    // One health for each leg means that a single spear takes the leg once its armour is off.
    for (auto& leg : boss->bossInfo.legs) leg.health = 1;
    constexpr float ItsLeft = 0.6f;

    ThrowAt(ItsLeft);
    EXPECT_THAT(boss->bossInfo.legs, SizeIs(2));
    ASSERT_THAT(Named("LeftLegArmor"), SizeIs(1));
    // The armour is detached rather than destroyed: it still exists but has no parent.
    EXPECT_FALSE(Named("LeftLegArmor").front()->GetTransform().Parent());
    EXPECT_EQ(MoneyEarned(), 0);

    ThrowAt(ItsLeft);
    RunFrames();
    EXPECT_EQ(boss->Status(), BossStatus::OneLeg);
    EXPECT_TRUE(Plays(*boss, AnimationType::BossJump));
    EXPECT_THAT(Named("LeftLeg"), IsEmpty());
    EXPECT_THAT(Named("RightLeg"), SizeIs(1));
    EXPECT_EQ(MoneyEarned(), PieceMoney);
}

TEST_F(PiecedBossTest, ItDiesWithItsLastBodyPieceAndOnce) {
    using enum BossStatus;
    const auto boss = Plain();
    // Each hit on the plain boss takes a whole limb, so four hits run through these statuses in
    // this order.
    for (const BossStatus status : {OneLeg, NoLeg, OneArm, NoLegNoArm}) {
        Wear(*boss, 1);
        EXPECT_EQ(boss->Status(), status);
    }
    Wear(*boss, boss->health - 1);
    ASSERT_THAT(boss->bossInfo.body, SizeIs(1));
    EXPECT_EQ(boss->bossInfo.body.front().bodyPart->Object().name, "Noggin");
    EXPECT_THAT(ReportsOf(boss), IsEmpty());

    // Fire normally costs two hits, but with one left the health must stop at 0, and the revive
    // after it may not report a second death.
    Hit(*boss, SkillType::Fire);
    boss->OnRevive();
    EXPECT_THAT(ReportsOf(boss), ElementsAre(PieceMoney));
    EXPECT_EQ(boss->health, 0);
    // The report carries the piece's money, yet nothing has been credited for this kill by fire.
    EXPECT_EQ(MoneyEarned(), 0);
}

TEST_F(PiecedBossTest, ItsHealthIsTheHitsThatItsPiecesTake) {
    for (const auto& boss : {Plain(), Armored()}) {
        // Stops one hit short of the full count, so the next hit alone decides that the boss
        // leaves.
        Wear(*boss, boss->piecedHealth - 1);
        EXPECT_FALSE(boss->HasLeftField());
        Wear(*boss, 1);
        EXPECT_TRUE(boss->HasLeftField());
    }
}

TEST_F(PiecedBossTest, AnEmptyLimbListPassesTheHitOn) {
    const auto boss = Plain();
    boss->bossInfo.legs.clear();
    // With no legs and one arm left, the first hit takes the arm and the second passes on to a
    // body piece.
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
        Hit(*boss, SkillType::Fire);
        EXPECT_EQ(boss->health, boss->piecedHealth - 2);

        // After the two hits of the fire this leaves exactly one for the last skill.
        Wear(*boss, boss->health - 1);
        Hit(*boss, last);
        EXPECT_TRUE(RunUntil([&] { return !boss; }));
        EXPECT_EQ(MoneyEarned(), pay);
    }
}

TEST_F(PiecedBossTest, WhatItDroppedFadesAndGoesAfterItHasDied) {
    Armored()->OnRevive();
    RunSeconds(2.5f);
    for (const char* name : {"LeftArm", "ChestArmor"}) {
        ASSERT_THAT(Named(name), SizeIs(1));
        // The piece is partly transparent at 2.5 seconds and must be gone by 4.7.
        EXPECT_LT(Named(name).front()->GetComponent<MeshRenderer>()->SharedMaterial()->color.a, 0.9f);
    }
    RunSeconds(2.2f);
    EXPECT_THAT(Named("LeftArm"), IsEmpty());
    EXPECT_THAT(Named("ChestArmor"), IsEmpty());
}

TEST_F(PiecedBossTest, AtTheBaseItSpendsAHitOnEachStrikeAndSkillsPassItBy) {
    const auto boss = Plain();
    // Three health allow three strikes, one paid for each. Had the fire below counted, it would
    // have used up two of them.
    Wear(*boss, boss->health - 3);
    boss->OnBaseInteract();
    Hit(*boss, SkillType::Fire);
    Hit(*boss, SkillType::Lightning);
    EXPECT_THAT(strikes, IsEmpty());

    // Two strikes fall within 2.9 seconds and the third before 3.2, which also ends the boss.
    RunSeconds(2.9f);
    EXPECT_EQ(StrikesBy(EventMessageType::pieced_enemy), 2);
    RunSeconds(0.3f);
    EXPECT_EQ(StrikesBy(EventMessageType::pieced_enemy), 3);
    EXPECT_FALSE(boss);
}

}  // namespace
