/*
 * Throws the spear with one shot skill bought and checks whom the skill reaches, when it completes
 * and what it leaves in the scene. A skill is armed by its slot or by Arm(), goes off with a
 * throw, and then needs arming again. The hub's turn and return events feed counters, which let a
 * test stop at the turn or at the spear's return. The parameterized tests hold for five skills
 * alike, and the later ones cover what is particular to each skill.
 */
#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/time/Time.h"
#include "skills/fire/FireArrow.h"
#include "skills/fire/FireField.h"
#include "support/EnemyTest.h"
#include "support/Skills.h"

using testing::AllOf, testing::ElementsAre, testing::Gt, testing::IsEmpty, testing::Lt;

namespace {

using Enemy = Ref<EnemyBaseController>;

/// The launcher stays at x = 0, and its first spear turns at about z = 13.
class ShotSkillTest : public EnemyTest {
protected:
    // The restart test calls this again after Relaunch(), so that the counters listen to the new
    // launch too.
    void SetUp() override {
        EnemyTest::SetUp();
        Listen();
    }

    void Listen() {
        ActionManager::OnArrowStartToReturn.Attach(&owner, [this] { ++turns; });
        ActionManager::OnArrowReset.Attach(&owner, [this] { ++returns; });
    }

    /// Buys the skill, and waits until its slot has armed it.
    SkillData& Buy(SkillType type) {
        // The returned reference is to the live record, so a test can change its count, value or
        // cooldown after the purchase and have the next throw follow it.
        SkillData& record = GrantSkill(type);
        // Passing true takes in inactive objects, since an armed skill need not be shown.
        skill = Scene::FindFirst<ShotSkill>(true);
        AwaitArming();
        return record;
    }
    void AwaitArming() {
        ASSERT_TRUE(RunUntil([&] { return skill->IsArmed(); }, 20));
    }
    /// Arms it in place of its slot, so that its completions can be counted.
    void Arm() {
        skill->ActivateSkill([this] { ++completions; });
    }

    void ThrowToTurn() {
        const int before = turns;
        Throw();
        ASSERT_TRUE(RunUntil([&] { return turns > before; }));
    }
    // Counts from the moment of the call, so call it while the spear is still out; after the
    // return it would wait for another throw.
    void AwaitReturn() {
        const int before = returns;
        ASSERT_TRUE(RunUntil([&] { return returns > before; }));
    }

    Enemy Chibi(float x, float z) { return Stand(EnemyType::ChibiEnemy, x, z); }
    // Lists each reported enemy once, in the order of first reports, so that tests can check the
    // order of the strikes and not just the victims.
    std::vector<Enemy> Fallen() const {
        std::vector<Enemy> fallen;
        for (const Report& report : reports) {
            if (std::ranges::count(fallen, report.enemy) == 0) fallen.push_back(report.enemy);
        }
        return fallen;
    }
    bool IsShown() const { return skill->Object().IsActiveInHierarchy(); }

    Ref<ShotSkill> skill;
    int completions = 0;
    int turns = 0;
    int returns = 0;
    EventOwner owner;
};

class EveryShotSkillTest : public ShotSkillTest, public testing::WithParamInterface<SkillType> {
protected:
    /// Whether a throw acts on an enemy that stands near the turn, just clear of the spear itself.
    bool ThrowActs() {
        // The spear turns at about z = 13 on x = 0, so it passes this enemy at a distance of 0.85.
        // An emptied reference counts as a hit and has to be tested first, before the enemy's
        // health and state are read through it.
        const Enemy enemy = Chibi(0.85f, 11);
        ThrowAndWait();
        return !enemy || enemy->health <= 0 || enemy->IsUnder(GetParam());
    }
};

TEST_P(EveryShotSkillTest, ActsOnceBoughtAndAgainAfterItsCooldown) {
    // A throw without the skill must leave the enemy alone, or the later checks would prove
    // nothing. That enemy is then cleared away, so that it cannot draw the skill from the next
    // one.
    ASSERT_FALSE(ThrowActs());
    Scene::FindFirst<EnemyBaseController>()->ExplodeRagdoll(Axis::Forward, 0);
    Buy(GetParam());
    EXPECT_TRUE(ThrowActs());
    EXPECT_FALSE(skill->IsArmed());
    AwaitArming();
    EXPECT_TRUE(ThrowActs());
    EXPECT_EQ(spearBounces, 0);
}

TEST_P(EveryShotSkillTest, ComesBackUpgradedAfterARestart) {
    // A copy, because the upgrades change the live record and a reference would end up compared
    // with itself.
    const SkillData bought = Buy(GetParam());
    for (int upgrade = 1; upgrade < 10; ++upgrade) GrantSkill(GetParam());
    const SkillData upgraded = GrantSkill(GetParam());
    // Which field grows depends on the skill, so the sum of the three lets one check serve them
    // all.
    EXPECT_GT(upgraded.value + upgraded.count + upgraded.skillEffectTime,
              bought.value + bought.count + bought.skillEffectTime);
    EXPECT_GT(upgraded.coolDown, 1);
    WinWave();

    Relaunch();
    SetUp();
    const SkillData& restored = *ActionManager::GetSkillData(GetParam());
    EXPECT_EQ(restored, upgraded);
    skill = Scene::FindFirst<ShotSkill>(true);
    ASSERT_TRUE(skill);
    AwaitArming();
    EXPECT_TRUE(ThrowActs());
}

TEST_P(EveryShotSkillTest, ArmedTwiceItGoesOffOnce) {
    Buy(GetParam());
    Arm();
    Arm();
    ThrowAndWait();
    ThrowAndWait();
    RunSeconds(2);
    // The second arming replaces the first instead of adding to it, so two throws bring a single
    // completion.
    EXPECT_EQ(completions, 1);
}

TEST_P(EveryShotSkillTest, StaysArmedIntoTheNextWave) {
    Buy(GetParam());
    const bool shown = IsShown();
    WinWave();
    RunFrames(2);
    EXPECT_EQ(IsShown(), shown);
    EXPECT_TRUE(ThrowActs());
}

TEST_P(EveryShotSkillTest, IsNotLeftHangingWhenTheLauncherFalls) {
    Buy(GetParam());
    ThrowToTurn();
    GameManager::Instance().GameFail.Raise();
    RunFrames();
    EXPECT_FALSE(IsShown());
}

TEST_P(EveryShotSkillTest, KeepsWorkingWhenAPanelHoldsItsThrowIntoTheNextWave) {
    // The short cooldown lets the slot come round again soon after the panel closes. Two throws
    // follow, since one alone could be spending an arming left from before the pause.
    Buy(GetParam()).coolDown = 0.2f;
    ThrowToTurn();
    RunFrames();
    GameManager& game = GameManager::Instance();
    game.Pause();
    WinWave();
    RunSeconds(1);
    game.Resume();
    RunSeconds(3);

    for (int throws = 0; throws < 2; ++throws) {
        AwaitArming();
        EXPECT_TRUE(ThrowActs());
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryShotSkillTest,
                         testing::Values(SkillType::Fire, SkillType::Lightning, SkillType::MaceHead,
                                         SkillType::Freeze, SkillType::Posion),
                         [](const auto& row) { return Varnook::EnumExt::ToString(row.param); });

using FireTrackTest = ShotSkillTest;

TEST_F(FireTrackTest, LaysAnUnbrokenTrackOnTheWayOutAndReusesItsPatches) {
    const SkillData& record = Buy(SkillType::Fire);
    ThrowToTurn();
    const auto patches = Scene::FindAll<FireField>();
    ASSERT_GT(patches.size(), 4u);
    for (std::size_t index = 1; index < patches.size(); ++index) {
        const Vec3 position = patches[index]->GetTransform().Position();
        EXPECT_FLOAT_EQ(position.y, 0.8f);
        // Neighbours lie further apart than particlePerUnit but closer than a patch is long, so
        // their colliders overlap and the track has no gap.
        EXPECT_THAT(position.z - patches[index - 1]->GetTransform().Position().z,
                    AllOf(Gt(skill.As<FireArrow>()->particlePerUnit),
                          Lt(patches[index]->GetComponent<BoxCollider>()->size.z)));
    }
    const auto flames = patches[0]->GetComponentInChildren<ParticleSystem>();
    const float authoredRate = flames->emission.rateOverTime;

    // A patch burns for skillEffectTime and fades for fireDeactiveTime, and only then is it
    // deactivated.
    RunSeconds(record.skillEffectTime + patches[0]->fireDeactiveTime + 0.1f);
    EXPECT_THAT(Scene::FindAll<FireField>(), IsEmpty());
    EXPECT_EQ(flames->emission.rateOverTime, 0);

    AwaitArming();
    Throw();
    ASSERT_TRUE(RunUntil([] { return bool(Scene::FindFirst<FireField>()); }));
    EXPECT_THAT(Scene::FindAll<FireField>(), ElementsAre(patches[0]));
    EXPECT_EQ(flames->emission.rateOverTime, authoredRate);
    AwaitReturn();
    // With inactive patches counted in, the total has not grown: the second track was laid from
    // those of the first.
    EXPECT_EQ(Scene::FindAll<FireField>(true).size(), patches.size());
}

TEST_F(FireTrackTest, BurnsWhileItFadesAndNoLonger) {
    const SkillData& record = Buy(SkillType::Fire);
    ThrowToTurn();
    // The burning time has just run out, so this enemy meets a fading patch and still dies. The
    // one placed a second later keeps its health of 1.
    RunSeconds(record.skillEffectTime + 0.1f);
    EXPECT_EQ(Chibi(0, 11)->health, 0);
    RunSeconds(1);
    EXPECT_EQ(Chibi(0, 11)->health, 1);
}

TEST_F(FireTrackTest, ACompletionBeforeTheTurnCutsTheTrackShort) {
    // Such a small value ends the fire on the way out: the last patch lies short of z = 7, while
    // the spear flies on to about 13.
    Buy(SkillType::Fire).value = 0.15f;
    Arm();
    ThrowAndWait();
    EXPECT_EQ(completions, 1);
    EXPECT_LT(Scene::FindAll<FireField>().back()->GetTransform().Position().z, 7);
    EXPECT_EQ(skill->GetComponentInChildren<ParticleSystem>(true)->emission.rateOverDistance, 0);
}

using LightningTest = ShotSkillTest;

TEST_F(LightningTest, LeapsToTheNearestFromEachVictimUpToItsCount) {
    // From the turn at (0, 13) the first is 1.8 away, the second 3.2 and the spared one 3.4. From
    // the first, the second is 3.2 away and the spared one 4.5; from the second, the third is 5
    // away and the spared one 6.5. They are placed in another order than they are struck, so the
    // order of creation cannot pass for nearness.
    const Enemy spared = Chibi(-3, 11.5f);
    const Enemy third = Chibi(2.5f, 20);
    const Enemy second = Chibi(2.5f, 15);
    const Enemy first = Chibi(1.5f, 12);
    Buy(SkillType::Lightning).count = 3;
    Arm();
    ThrowToTurn();
    Chibi(2.5f, 17);  // Too late to be a candidate.
    RunSeconds(2);
    EXPECT_THAT(Fallen(), ElementsAre(first, second, third));
    EXPECT_TRUE(spared);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsShown());
}

TEST_F(LightningTest, SpendsNoStrikeOnTheDyingOrTheDead) {
    const Enemy dying = Chibi(1.5f, 12);
    const Enemy vanishing = Chibi(2, 19);
    const Enemy last = Chibi(2, 24);
    // The dying enemy has no collider at the turn, and the vanishing one leaves just after it.
    // Both are nearer than the last, yet the single strike must still be there for the last.
    dying->myCollider->SetEnabled(false);
    Buy(SkillType::Lightning).count = 1;
    ThrowToTurn();
    vanishing->LeaveField();
    RunSeconds(1.5f);
    EXPECT_THAT(Fallen(), ElementsAre(last));
}

TEST_F(LightningTest, CompletesAtOnceWithoutEnemiesAndStrikesABossOnce) {
    Buy(SkillType::Lightning);
    Arm();
    ThrowToTurn();
    EXPECT_EQ(completions, 1);
    AwaitReturn();

    const Enemy boss = Stand(EnemyType::GolemBoss, 2.5f, 20);
    const int health = boss->health;
    Arm();
    ThrowAndWait();
    RunSeconds(0.5f);
    // The boss outlives the strike and is the only enemy, but it must not be chosen again: it
    // loses 1 health.
    EXPECT_EQ(boss->health, health - 1);
    EXPECT_EQ(completions, 2);
}

using SteelMaceTest = ShotSkillTest;

TEST_F(SteelMaceTest, HitsItsCountOnTheWayBackInEveryThrow) {
    const Enemy near = Chibi(1.2f, 4);
    const Enemy middle = Chibi(-1.2f, 7);
    const Enemy far = Chibi(1.2f, 10);
    Buy(SkillType::MaceHead).count = 2;
    Arm();
    ActionManager::OnResetArrowImmediately.Raise();  // Not open yet, so this changes nothing.
    ThrowToTurn();
    EXPECT_THAT(Fallen(), IsEmpty());
    RunSeconds(0.4f);
    const auto model = skill->GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(model->BlendShapeWeight(0), 100);
    EXPECT_EQ(completions, 0);

    AwaitReturn();
    RunFrames();
    // The spear comes back from z = 13, so it meets the enemies at 10 and 7 first. They use up the
    // count of 2, and the one at 4 is left for the second throw.
    EXPECT_THAT(Fallen(), ElementsAre(far, middle));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model->BlendShapeWeight(0), 0);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(skill->GetTransform().Parent(), nullptr);

    Arm();
    ThrowAndWait();
    EXPECT_THAT(Fallen(), ElementsAre(far, middle, near));
}

using FreezeSkillTest = ShotSkillTest;

TEST_F(FreezeSkillTest, FreezesThoseInItsRadiusUntilTheThaw) {
    const Enemy inside = Chibi(2, 13);
    const Enemy doomed = Chibi(-2, 13);
    const Enemy outside = Chibi(2, 7);
    const SkillData& record = Buy(SkillType::Freeze);
    Arm();
    ThrowToTurn();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(inside->IsUnder(SkillType::Freeze));
    EXPECT_FALSE(outside->IsUnder(SkillType::Freeze));
    const Ref<Transform> smoke = inside->GetTransform().Find("Cold smoke");
    ASSERT_TRUE(smoke);
    EXPECT_THAT(smoke->Position(), IsNear(inside->Position() + Axis::Up));

    // A frozen enemy leaves before its thaw, which must then pass it over and still free the
    // other.
    doomed->LeaveField();
    RunSeconds(record.skillEffectTime - 0.1f);
    EXPECT_TRUE(inside->IsUnder(SkillType::Freeze));
    RunSeconds(0.2f);
    EXPECT_FALSE(inside->IsUnder(SkillType::Freeze));
    EXPECT_FALSE(smoke);
}

TEST_F(FreezeSkillTest, OverlappingFreezesLeaveNoSmokeBehind) {
    const Enemy enemy = Chibi(2, 13);
    Buy(SkillType::Freeze).skillEffectTime = 2;
    // The second finds it frozen, and its thaw then ends the third.
    for (int freeze = 0; freeze < 3; ++freeze) {
        Arm();
        ThrowAndWait();
        EXPECT_TRUE(enemy->IsUnder(SkillType::Freeze));
    }
    // Waits out the whole skillEffectTime of 2, so that no freeze can still be running when the
    // smoke is looked for.
    RunSeconds(2);
    EXPECT_FALSE(enemy->IsUnder(SkillType::Freeze));
    EXPECT_FALSE(Scene::FindObject("Cold smoke"));
}

using PoisonTest = ShotSkillTest;

TEST_F(PoisonTest, PoisonsItsLaneOnTheWayBackAndCompletesAfterItsCount) {
    const Enemy inLane = Chibi(2, 6);
    const Enemy beside = Chibi(-3, 6);
    SkillData& record = Buy(SkillType::Posion);
    record.value = 2;
    record.count = 5;
    Arm();
    ThrowToTurn();
    const double turnedAt = Time::Now();
    EXPECT_FALSE(inLane->IsUnder(SkillType::Posion));
    AwaitReturn();
    EXPECT_TRUE(inLane->IsUnder(SkillType::Posion));
    EXPECT_FALSE(IsShown());

    ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
    // The count is a time in seconds here, and it runs from the turn, not from the spear's return.
    EXPECT_NEAR(Time::Now() - turnedAt, 5, 0.05);
    EXPECT_THAT(Fallen(), ElementsAre(inLane));
    EXPECT_TRUE(beside);
    EXPECT_FALSE(Scene::FindObject("Poison fumes"));
}

TEST_F(PoisonTest, ArmedOnTheWayBackItsNextCloudLastsItsWholeCount) {
    Buy(SkillType::Posion).count = 2;
    ActionManager::OnResetArrowImmediately.Raise();
    EXPECT_FALSE(IsShown());
    ThrowAndWait();
    EXPECT_TRUE(IsShown());
    // Part of the 2 s went by on the way back, so another 1.5 s are enough to end the cloud.
    RunSeconds(1.5f);
    EXPECT_FALSE(IsShown());
}

}  // namespace
