/*
 * Checks how the bar's slots arm, cool down and restore skills, using probes that count each
 * skill's activations and takings. One automatic, one manual and one passive skill stand for the
 * three kinds of behaviour. The fixture starts the scene before it sets both cooldowns to 2 s, and
 * the timings in the tests rest on that figure.
 */
#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skills/slots/SkillBar.h"
#include "support/ProgressTest.h"

namespace {

class SkillBarTest : public ProgressTest {
protected:
    static constexpr SkillType Automatic = SkillType::ArrowRain;
    static constexpr SkillType Manual = SkillType::Fire;
    static constexpr SkillType Passive = SkillType::CoolDown;

    SkillBarTest() {
        StartWithProbes();
        Record(Automatic).coolDown = Record(Manual).coolDown = 2;
    }
    // The fill falls from 1 at the start of a cooldown to 0 when the skill is ready.
    static float Cover() { return Slot(0).coolDownImage->FillAmount(); }
};

TEST_F(SkillBarTest, EveryOfferedSkillIsDefined) {
    const auto definitions = SkillScriptable::LoadAll();
    // The bomb is the bomber's, and no skill of the chapter.
    for (const SkillType type : Varnook::EnumExt::Values<SkillType>()) {
        EXPECT_EQ(std::ranges::count(definitions, type,
                                     [](const auto& skill) { return skill.SkillData().skillType; }),
                  type == SkillType::Bomb ? 0 : 1)
            << Varnook::EnumExt::ToString(type) << " needs one definition in assets/Skills/";
    }
    for (const SkillScriptable& skill : definitions) {
        SCOPED_TRACE(skill.SkillPrefab().name);
        const SkillData& start = skill.SkillData();
        EXPECT_EQ(ActionManager::GetSkillScriptable(start.skillType)->SkillPrefab(), skill.SkillPrefab());
        EXPECT_GT(skill.SkillIcon().NativeSize().x, 0);
        EXPECT_GT(skill.UpgradeValues().skillLevel, 0);
        // A skill has a cooldown exactly when it has a callback to run on it; one without the
        // other fails here.
        EXPECT_EQ(start.coolDown > 0,
                  VarnEnum::GetCooldownCallback(start.skillType) != SkillCallbackType::NoCallback);
    }
}

TEST_F(SkillBarTest, AnAutomaticSkillActsWhenBoughtAndThenOnItsCooldown) {
    GrantSkill(Automatic);
    RunSeconds(0.3f);
    EXPECT_EQ(CallsTo(Automatic).activations, 1);
    // The first activation falls within 0.3 s of the grant, so at 2.1 s the 2 s cooldown may still
    // be running, and by 2.4 s it must be over.
    RunSeconds(1.8f);
    EXPECT_EQ(CallsTo(Automatic).activations, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(CallsTo(Automatic).activations, 2);
}

TEST_F(SkillBarTest, ASkillLeftArmedOverAWaveGoesOffOnce) {
    GrantSkill(Manual);
    RunSeconds(0.5f);
    EXPECT_EQ(Cover(), 0);
    WinWave();
    RunSeconds(0.1f);

    ActionManager::OnFireArrow.Raise();
    // The first throw spends the skill, and the second finds it cooling down. After 1 s of the 2,
    // half the cover is left.
    ActionManager::OnFireArrow.Raise();
    EXPECT_EQ(CallsTo(Manual).activations, 1);
    RunSeconds(1);
    EXPECT_NEAR(Cover(), 0.5f, 0.03f);
}

TEST_F(SkillBarTest, TheCooldownWaitsBetweenWaves) {
    GrantSkill(Automatic);
    RunSeconds(1.2f);
    WinWave();
    // About half the cooldown had gone when the wave was won, and winning it must not use up more.
    EXPECT_NEAR(Cover(), 0.5f, 0.05f);
    RunSeconds(1.2f);
    EXPECT_EQ(CallsTo(Automatic).activations, 2);
}

TEST_F(SkillBarTest, ASkillChosenBetweenWavesWorksFromTheNext) {
    WinUntilSaved();
    GrantSkill(Automatic);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().ExecuteGame(); }));
    EXPECT_LE(CallsTo(Automatic).activations, 1);
    RunSeconds(2.2f);
    EXPECT_EQ(CallsTo(Automatic).activations, 2);
}

TEST_F(SkillBarTest, ASkillHearsOfEachPurchaseAndChestUpgradeButNotOfALoad) {
    const float startValue = GrantSkill(Passive).value;
    GrantSkill(Passive);
    GrantSkillFromChest(Passive);
    GrantSkill(Manual);
    RunSeconds(0.5f);
    // Of the three grants, the purchase and the chest's upgrade reach the skill directly, which
    // makes 2.
    EXPECT_EQ(CallsTo(Passive).takings, 2) << "a level-up's upgrade is announced on the hub";
    EXPECT_EQ(CallsTo(Passive).activations, 0);
    EXPECT_EQ(Slot(0).skillLevelText->text, "3");
    EXPECT_FLOAT_EQ(Record(Passive).value,
                    startValue + 2 * ActionManager::GetSkillScriptable(Passive)->UpgradeValues().value);

    WinWave();
    RestartWithProbes();
    EXPECT_EQ(CallsTo(Passive).takings, 0);
    // After the load the passive skill sits in slot 1, and slot 0, which Cover() reads, has a
    // cooldown to show.
    EXPECT_EQ(Slot(1).skillLevelText->text, "3");
    EXPECT_GT(Cover(), 0.9f) << "a loaded skill starts with a full cooldown";
}

}  // namespace
