/*
 * Checks the skills that support the base and the other skills: healing, shielding and shorter
 * cooldowns, and the frozen look of a prop. Damage goes in through OnEnemyHitBase and comes back
 * as lost health, and cooldowns are read from the hub's records, which exist for unowned skills as
 * well. Several tests save and restart, to tell an effect that is restored from one that is
 * applied a second time.
 */
#include <fmt/core.h>

#include "flow/base/BaseController.h"
#include "framework/game/VarnEnum.h"
#include "framework/managers/MaterialManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "skills/levelup/SkillBoxButton.h"
#include "skills/support/PropUnit.h"
#include "skills/support/WallSkill.h"
#include "support/StandingSkillTest.h"

namespace {

class SupportSkillsTest : public StandingSkillTest {
protected:
    static float Health() { return BaseController::Instance()->Health(); }
    /// The health that a strike takes.
    static float Strike(float damage) {
        const float before = Health();
        ActionManager::OnEnemyHitBase.Raise(EventMessageType::golem_stone, damage);
        return before - Health();
    }
    static float CoolDownOf(SkillType type) { return ActionManager::GetSkillData(type)->coolDown; }
};

TEST_F(SupportSkillsTest, HealthHealsAfterEveryCooldownUpToFull) {
    // Leaves 99 health, so the heal that comes with the purchase has to stop at 100.
    Strike(1);
    const SkillData& record = Buy(SkillType::HealthRegen);
    EXPECT_EQ(Health(), 100);

    Strike(30);
    RunSeconds(record.coolDown);
    EXPECT_EQ(Health(), 70 + record.value);

    const SkillData upgraded = GrantSkill(SkillType::HealthRegen);
    SaveAndRestart();
    const float restored = Health();
    RunSeconds(upgraded.coolDown);
    EXPECT_EQ(Health(), restored + upgraded.value);
}

TEST_F(SupportSkillsTest, ShieldCountsFromItsPurchaseAndAfterARestart) {
    const float bought = GrantSkill(SkillType::BaseShield).value;
    // The value is a percentage: a strike of 10 loses value / 10, so a shield of 20 would let 8
    // through.
    EXPECT_NEAR(Strike(10), 10 - bought / 10, 1e-4f);
    const float upgraded = GrantSkill(SkillType::BaseShield).value;
    EXPECT_GT(upgraded, bought);
    EXPECT_NEAR(Strike(10), 10 - upgraded / 10, 1e-4f);

    SaveAndRestart();
    EXPECT_NEAR(Strike(10), 10 - upgraded / 10, 1e-4f);
    // A shield of more than 100 percent must stop the whole strike, not turn it into healing.
    ActionManager::GetSkillData(SkillType::BaseShield)->value = 120;
    EXPECT_EQ(Strike(10), 0);
}

TEST_F(SupportSkillsTest, AFailureHidesTheSkillsOnTheWall) {
    Buy(SkillType::HealthRegen);
    Buy(SkillType::BaseShield);
    EXPECT_EQ(CountOf<WallSkill>(), 2);
    GameManager::Instance().GameFail.Raise();
    EXPECT_EQ(CountOf<WallSkill>(), 0);
}

TEST_F(SupportSkillsTest, CooldownReducesOnceForEachGrantAndNeverOnLoading) {
    GrantSkill(SkillType::HealthRegen);
    const float owned = CoolDownOf(SkillType::HealthRegen);
    const float unowned = CoolDownOf(SkillType::SpikeLog);
    float share = 1;
    const auto expectReduced = [&] {
        EXPECT_NEAR(CoolDownOf(SkillType::HealthRegen), owned * share, 1e-4f);
        EXPECT_NEAR(CoolDownOf(SkillType::SpikeLog), unowned * share, 1e-4f);
    };

    for (const auto grant : {GrantSkill, GrantSkill, GrantSkillFromChest}) {
        // Each grant takes its percentage off what the earlier ones left: 10 and then 20 percent
        // would give 0.9 x 0.8 = 0.72, not 0.7.
        share *= 1 - grant(SkillType::CoolDown).value / 100;
        expectReduced();
    }
    ASSERT_LT(share, 1);
    // Granting another skill, by level-up or by chest, must not apply the reduction again, and
    // neither must the load below.
    GrantSkill(SkillType::Orb);
    GrantSkillFromChest(SkillType::Orb);
    expectReduced();
    SaveAndRestart();
    expectReduced();

    // A reduction of more than 100 percent has to end at a cooldown of 0, never below it.
    ActionManager::GetSkillData(SkillType::CoolDown)->value = 150;
    GrantSkill(SkillType::CoolDown);
    EXPECT_EQ(CoolDownOf(SkillType::SpikeLog), 0);
}

TEST_F(SupportSkillsTest, TheCooldownBoxSaysWhatItsPurchaseAndEachUpgradeTakeOff) {
    const SkillDataPtr cooldown = ActionManager::GetSkillData(SkillType::CoolDown);
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(level);
        const float before = CoolDownOf(SkillType::SpikeLog);
        ActionManager::OnExperienceFull.Raise();
        RunSeconds(0.5f);
        const Ref<SkillBoxButton> box = Scene::FindFirst<SkillBoxButton>();
        // Puts the cooldown skill in the box whatever was offered there, so that every level can
        // be bought in turn.
        box->SetButton(*ActionManager::GetSkillScriptable(SkillType::CoolDown), cooldown);
        // The text is read before the tap, since it has to announce the cut that the tap then
        // makes. A cooldown going from 10 to 9.5 must have been offered as "-5.0%".
        const std::string offer = box->skillBoxInfoText->text;
        Tap(box->Object().name);
        ASSERT_EQ(cooldown->skillLevel, level);
        const float percent = (1 - CoolDownOf(SkillType::SpikeLog) / before) * 100;
        EXPECT_THAT(offer, testing::EndsWith(fmt::format("-{:.1f}%", percent)));
    }
}

class ManyGrantsTest : public SupportSkillsTest, public testing::WithParamInterface<int> {};

// COOLDOWN takes more off at each level, so a chapter spent on it leaves the skills that act on their own,
// and can act every frame, a cooldown still. Those that wait for a throw can act no oftener than it.
TEST_P(ManyGrantsTest, AChaptersGrantsLeaveEveryCooldownASixthAndTheSkillsThatActAloneASecond) {
    constexpr int GrantsInAChapter = 30;  // About as many level-ups and chests as a chapter brings.
    const int cooldownGrants = GetParam();
    std::vector<float> before;
    for (const SkillScriptable& skill : SkillScriptable::LoadAll())
        before.push_back(CoolDownOf(skill.SkillData().skillType));

    for (int i = 0; i < cooldownGrants; ++i) GrantSkill(SkillType::CoolDown);
    // The index relies on LoadAll() giving the skills in the same order as when their cooldowns
    // were noted.
    for (std::size_t index = 0; const SkillScriptable& skill : SkillScriptable::LoadAll())
        EXPECT_GE(CoolDownOf(skill.SkillData().skillType), before[index++] / 6) << skill.SkillPrefab().name;

    for (const SkillScriptable& skill : SkillScriptable::LoadAll()) {
        const SkillType type = skill.SkillData().skillType;
        if (skill.SkillData().coolDown <= 0 ||
            VarnEnum::GetCooldownCallback(type) != SkillCallbackType::AutomaticallyCallback)
            continue;
        // The grants not spent on COOLDOWN all go to this one skill: with 8 spent, it gets the
        // other 22. That is the hardest case for its own cooldown.
        for (int i = cooldownGrants; i < GrantsInAChapter; ++i) GrantSkill(type);
        EXPECT_GE(CoolDownOf(type), 1) << skill.SkillPrefab().name;
    }
}

INSTANTIATE_TEST_SUITE_P(SharedWithTheCooldownSkill, ManyGrantsTest, testing::Values(0, 8, 15, 25));

TEST_F(SupportSkillsTest, APropTakesTheFrozenLookAndLosesIt) {
    SceneObject& prop = SceneObject::Create("Prop");
    auto& renderer = prop.AddComponent<MeshRenderer>(
        nullptr, std::vector{Material::Create("Wood"), Material::Create("Iron")});
    auto& unit = prop.AddComponent<PropUnit>();
    RunFrames();

    unit.SetFreezeMat();
    const MaterialPtr& ice = GameManager::Instance().MaterialManager().FreezedMat();
    // Both material slots turn to ice, and afterwards the second must get back its own material,
    // not the first one's.
    EXPECT_THAT(renderer.SharedMaterials(), testing::ElementsAre(ice, ice));
    unit.SetMaterialsToDefault();
    EXPECT_EQ(renderer.SharedMaterials().at(1)->name, "Iron");
}

}  // namespace
