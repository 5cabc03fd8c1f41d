/*
 * Steps a shield-bearing boss through his drills and reads the result from two sides: which
 * shields are shown and which contact colliders are enabled. The two are compared together because
 * a cracked shield has to vanish and change the shape that stops a spear. Tests enter through
 * EnterAt or EnterShielded, then advance time with RunFrames, RunSeconds or RunUntil.
 * Vulnerability marks the phases: it ends when the shields go up and returns when the drill is
 * over.
 */
#include "enemies/spartan/SpartanBossController.h"
#include "flow/map/LevelController.h"
#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/physics/Collider.h"
#include "support/BossTest.h"

namespace {

using enum SpartanBossController::ShieldPlace;
using enum SpartanBossController::HitShape;
using testing::ElementsAre;

class SpartanBossTest : public BossTest {
protected:
    /// He stands at that distance, and his first drill is due at once.
    void EnterAt(float z) {
        spartan = Place<SpartanBossController>(EnemyType::SpartanBoss, 0, z);
        spartan->spawnEnemyType = EnemyType::SpartanSoldier;
        spartan->spawnSoldierCount = 4;
        spartan->soldierSpawnInterval = 0.6f;
        spartan->skillDefaultCooldown = 0.5f;
        // The values above are in place before his first frame. The two below come after it, so
        // they override whatever those frames assign.
        RunFrames();
        spartan->skillCooldown = 6;
        spartan->speed = 0;
    }

    void EnterShielded() {
        EnterAt(9);
        ASSERT_TRUE(RunUntil([this] { return !spartan->IsVulnurable(); }));
        // A quarter of a second is less than the 0.6 between soldiers, so tests start with one
        // soldier of the four out.
        RunSeconds(0.25f);
    }

    // Places double as indices, so the list is ascending: with SecondSide cracked it is Middle,
    // FirstSide.
    std::vector<int> ShownShields() const {
        std::vector<int> places;
        for (int place = 0; place < ShieldCount; ++place) {
            if (spartan->shields[place].shieldGO->IsActive()) places.push_back(place);
        }
        return places;
    }

    // Returned as a list so that an old shape left enabled beside the new one fails the
    // comparison.
    std::vector<int> EnabledShapes() const {
        std::vector<int> shapes;
        for (int shape = 0; shape < HitShapeCount; ++shape) {
            if (spartan->contactColliders[shape]->IsEnabled()) shapes.push_back(shape);
        }
        return shapes;
    }

    float ShieldX(int place) const { return spartan->shields[place].shieldGO->GetTransform().Position().x; }

    // Reads false once he is destroyed, which is how tests detect his death.
    Ref<SpartanBossController> spartan;
};

TEST_F(SpartanBossTest, ADrillCallsSoldiersAndCrackedShieldsComeBackInTheNext) {
    EnterShielded();
    EXPECT_THAT(ShownShields(), ElementsAre(Middle, FirstSide, SecondSide));
    EXPECT_THAT(EnabledShapes(), ElementsAre(AllShields));
    EXPECT_EQ(Named("SpartanSoldier").size(), 1u);
    Hit(*spartan, SkillType::Orb);

    ASSERT_TRUE(RunUntil([this] { return spartan->IsVulnurable(); }));
    RunSeconds(0.3f);
    EXPECT_EQ(std::ssize(Named("SpartanSoldier")), spartan->spawnSoldierCount);
    // Only one side was cracked, yet both are put away when the drill ends; the middle one stays.
    EXPECT_THAT(ShownShields(), ElementsAre(Middle));
    EXPECT_THAT(EnabledShapes(), ElementsAre(Walking));
    // The drill's end restores the pace that EnterAt set to zero.
    EXPECT_GT(spartan->speed, 0);

    spartan->speed = 0;
    ASSERT_TRUE(RunUntil([this] { return !spartan->IsVulnurable(); }));
    EXPECT_THAT(ShownShields(), ElementsAre(Middle, FirstSide, SecondSide));
}

TEST_F(SpartanBossTest, TheSpearCracksTheSideItHitsAndOpensThatLane) {
    EnterShielded();
    spartan->AnimatorController()->SetAnimatorSpeed(0);  // The drill lasts for as long as the test needs.
    const int health = spartan->health;

    ThrowAt(ShieldX(Middle));
    EXPECT_THAT(ShownShields(), ElementsAre(Middle, FirstSide, SecondSide));
    // A spear cracks the side it meets, whereas Hit with a skill takes FirstSide first.
    ThrowAt(ShieldX(SecondSide));
    EXPECT_THAT(ShownShields(), ElementsAre(Middle, FirstSide));
    ASSERT_THAT(EnabledShapes(), ElementsAre(FirstSideLeft));
    const Bounds wall = spartan->myCollider->WorldBounds();
    // A lane is covered when its distance from the wall's centre is under half the width: in a
    // wall 2 wide, a shield 0.8 off centre is behind it and one at 1.2 is not.
    EXPECT_LT(std::abs(ShieldX(FirstSide) - wall.Center().x), wall.Size().x / 2);
    EXPECT_GT(std::abs(ShieldX(SecondSide) - wall.Center().x), wall.Size().x / 2);
    ThrowAt(ShieldX(FirstSide));
    EXPECT_THAT(EnabledShapes(), ElementsAre(NoSideLeft));
    ThrowAt(ShieldX(Middle));
    EXPECT_EQ(spartan->health, health);

    // At one health, the same throw that has just cost him nothing is fatal.
    spartan->health = 1;
    ThrowAt(ShieldX(Middle));
    EXPECT_FALSE(spartan);
}

TEST_F(SpartanBossTest, OnlyLightningPoisonAndFirePassTheShields) {
    using enum SkillType;
    EnterShielded();
    const int health = spartan->health;
    Hit(*spartan, ArrowRain);
    EXPECT_THAT(EnabledShapes(), ElementsAre(SecondSideLeft));
    // The first of these five cracks the remaining side; the other four find none left and still
    // cost no health.
    for (const SkillType skill : {Minion, SpikeLog, Orb, MaceHead, Bomb}) Hit(*spartan, skill);
    EXPECT_THAT(ShownShields(), ElementsAre(Middle));
    EXPECT_EQ(spartan->health, health);
    EXPECT_THAT(spartan->InteractedSkills(), testing::IsEmpty());

    for (const SkillType skill : {Lightning, Posion, Fire}) Hit(*spartan, skill);
    RunSeconds(0.2f);
    // One each for Lightning and Posion and two for Fire make 4.
    EXPECT_EQ(spartan->health, health - 4);  // Fire strikes twice.
}

TEST_F(SpartanBossTest, AWingFadesAwayThoughHeDiesFirst) {
    EnterShielded();
    Hit(*spartan, SkillType::Orb);
    spartan->OnRevive();
    RunSeconds(0.5f);
    ASSERT_FALSE(spartan);
    // The loose wing must not depend on him: it is still there at 0.5 seconds, when he is gone,
    // and has vanished by 0.8.
    EXPECT_EQ(Named("ShieldWing 1").size(), 1u);
    RunSeconds(0.3f);
    EXPECT_THAT(Named("ShieldWing 1"), testing::IsEmpty());
}

TEST_F(SpartanBossTest, EachTakesTheFirstGateButNeverTheLast) {
    const auto gates = Map().SpawnGates();
    EnterAt(GateZ);
    EXPECT_EQ(Map().SpawnGates(), std::vector(gates.begin() + 1, gates.end()));
    // With three gates this makes four entries in all, one more than there are gates, and the last
    // gate still remains.
    for (std::size_t more = 0; more < gates.size(); ++more) EnterAt(GateZ);
    EXPECT_THAT(Map().SpawnGates(), ElementsAre(gates.back()));
}

TEST_F(SpartanBossTest, CaughtByTheBaseAtAnyPointOfADrillHeKicksShieldedOrNotAndDrillsAgain) {
    using enum AnimationType;
    for (const AnimationType phase :
         {SpartanBossWalk, SpartanBossSummon, SpartanShieldIdle, SpartanBossShieldOnBack}) {
        SCOPED_TRACE(Varnook::EnumExt::ToString(phase));
        EnterAt(4);
        spartan->spawnSoldierCount = 0;
        RunSeconds(0.6f);  // He is turning toward the base.
        ASSERT_TRUE(RunUntil([&] { return Plays(*spartan, phase); }));
        const bool shielded = !spartan->IsVulnurable();
        // The four phases cover both states: walking and summoning unshielded, the other two
        // shielded.
        EXPECT_EQ(shielded, phase == SpartanShieldIdle || phase == SpartanBossShieldOnBack);
        strikes.clear();
        spartan->OnBaseInteract();
        EXPECT_TRUE(Plays(*spartan, SpartanBossKick));
        EXPECT_EQ(spartan->IsVulnurable(), !shielded);

        ASSERT_TRUE(RunUntil([this] { return !spartan->baseEntered; }));
        EXPECT_EQ(StrikesBy(EventMessageType::spartan_boss_enemy), 1);
        // He entered at 4, so the kick has carried him back by almost seven.
        EXPECT_GT(spartan->Position().z, 10.9f);
        EXPECT_TRUE(Plays(*spartan, SpartanBossWalk));
        EXPECT_EQ(spartan->IsVulnurable(), !shielded);
        EXPECT_THAT(EnabledShapes(), ElementsAre(shielded ? AllShields : Walking));
        // The limit is far below the skillCooldown of 6, so the next drill cannot be one that
        // waited out the long pause.
        EXPECT_TRUE(RunUntil([this] { return Plays(*spartan, SpartanBossSummon); }, 1.4f));
        EXPECT_TRUE(RunUntil([this] { return spartan->IsVulnurable() && spartan->speed > 0; }));
        // Removes him before the next phase enters another boss.
        spartan->OnRevive();
    }
}

TEST_F(SpartanBossTest, TwoCracksInADrillAreAllThatTheShieldsTake) {
    EnterShielded();
    spartan->AnimatorController()->SetAnimatorSpeed(0);
    Hit(*spartan, SkillType::Orb);
    Hit(*spartan, SkillType::Orb);
    EXPECT_THAT(ShownShields(), ElementsAre(Middle));
    // Raised again within the same drill, the side shields outlast any number of hits.
    spartan->DoSpartanSkill();
    RunSeconds(0.25f);
    for (const SkillType skill : {SkillType::Orb, SkillType::Minion}) Hit(*spartan, skill);
    ThrowAt(ShieldX(FirstSide));
    EXPECT_THAT(ShownShields(), ElementsAre(Middle, FirstSide, SecondSide));

    // MoveOn closes the drill. Only then does the count of cracks start afresh, so one Orb takes
    // FirstSide again.
    spartan->MoveOn();
    spartan->DoSpartanSkill();
    RunSeconds(0.25f);
    Hit(*spartan, SkillType::Orb);
    EXPECT_THAT(ShownShields(), ElementsAre(Middle, SecondSide));
}

TEST_F(SpartanBossTest, NoSoldiersComeOnceTheWaveIsLost) {
    EnterShielded();
    GameManager::Instance().GameFail.Raise();
    // Shortens the wait from 6. He still drills after the failure, but neither the rest of the
    // first four soldiers nor a new group appears.
    spartan->skillCooldown = 1;
    ASSERT_TRUE(RunUntil([this] { return spartan->IsVulnurable(); }));
    ASSERT_TRUE(RunUntil([this] { return !spartan->IsVulnurable(); }));
    EXPECT_EQ(Named("SpartanSoldier").size(), 1u);
}

}  // namespace
