/*
 * Builds the enemies' templates and tests what the rules count on: animation states and strike
 * events, links between components, ragdolls that keep up with a spear, and voices. `Kinds` drives
 * the tests of the ordinary enemies, while the marker test walks the whole EnemyType enum.
 */
#include <set>

#include "content/Content.h"
#include "enemies/core/EnemyAnimatorController.h"
#include "enemies/core/EnemyBaseController.h"
#include "enemies/core/EnemyMarkers.h"
#include "enemies/core/RagdollEnemy.h"
#include "foundation/enums/EnumExt.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

namespace {

using enum AnimationType;
using testing::Contains;
using testing::Field;

struct Kind {
    std::string name;
    std::vector<AnimationType> states;  ///< The one that strikes comes first.
    // A kind whose strike raises another event names it as the third value, as WormUnit does.
    std::string strikeEvent = "OnSwordHitBase";
};

const std::vector<Kind> Kinds{
    {"ChibiEnemy", {NormalAttack, FireDead}},
    {"EnemyFast", {NormalAttack, FireDead, EnemyFastClimb}},
    {"EnemyGiant", {NormalAttack, FireDead}},
    {"EnemyDiamond", {NormalAttack, FireDead}},
    {"EnemyBomber", {NormalAttack, FireDead}},
    {"SpartanSoldier", {NormalAttack, FireDead}},
    {"GoblinUnit", {NormalAttack, FireDead, GoblinRoll, GoblinUnitWalk}},
    {"WormUnit", {WormUnitRoll, WormUnitWalk}, "OnWormUnitHitBase"},
};

class EnemyTemplatesTest : public EngineTest {
protected:
    // The templates must be registered before a test can ask for them by name.
    EnemyTemplatesTest() { RegisterContent(); }
};

TEST_F(EnemyTemplatesTest, EachOrdinaryEnemyCanPlayWhatItsRulesAskFor) {
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Templates::Inspect({kind.name}, [&](SceneObject& root) {
            // The enum's name and the template's name must be the same text, as the marker test
            // finds templates by it.
            EXPECT_EQ(Varnook::EnumExt::ToString(root.GetComponent<EnemyBaseController>()->enemyType),
                      kind.name);
            EXPECT_TRUE(root.GetComponent<Collider>());
            const auto controller = root.GetComponentInChildren<EnemyAnimatorController>();
            // The search for the controller may also find one deeper down; this demands a direct
            // child of the root.
            EXPECT_EQ(controller->GetTransform().Parent(), &root.GetTransform());
            for (const AnimationType state : kind.states) {
                // Only the state is compared, so the row's other values can be tuned freely.
                EXPECT_THAT(controller->animationDatas,
                            Contains(Field(&AnimationData::animationType, state)));
            }
            Animator& animator = controller->Animator();
            // Puts the animator into the strike state, so that CurrentState below gives that
            // state's clip.
            animator.Sample(Varnook::EnumExt::ToString(kind.states.front()), 0);
            EXPECT_THAT(animator.CurrentState().clip.Events(),
                        Contains(Field(&AnimationClip::NamedEvent::name, kind.strikeEvent)));
        });
    }
}

TEST_F(EnemyTemplatesTest, EveryEnemyCarriesItsMarkerAndItsClipEventHandler) {
    for (const EnemyType kind : Varnook::EnumExt::Values<EnemyType>()) {
        const std::string name = Varnook::EnumExt::ToString(kind);
        // A kind without a template is skipped, not failed.
        if (!Templates::Has(name)) continue;
        SCOPED_TRACE(name);
        SceneObject& enemy = Instantiate({name});
        EXPECT_TRUE(enemy.GetComponent<Enemy>());
        const auto handler = enemy.GetComponent<EnemyAnimationEventHandler>();
        // Stops the test here, because the next lines read through the handler.
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->enemyBaseController, enemy.GetComponent<EnemyBaseController>());
        EXPECT_EQ(handler->enemyAnimatorController, enemy.GetComponentInChildren<EnemyAnimatorController>());
        // The comparison above would also hold if both sides were null.
        EXPECT_TRUE(handler->enemyAnimatorController);
        Destroy(enemy);
    }
}

TEST_F(EnemyTemplatesTest, ARagdollStaysWholeOnAMovingSpear) {
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Transform& spear = SceneObject::Create("Spear").GetTransform();
        SceneObject& ragdoll = Instantiate({kind.name + " Ragdoll"});
        ragdoll.GetComponent<RagdollEnemy>()->SetDefaultRagdoll({}, 0, spear, {}, {});
        for (int step = 1; step <= 30; ++step) {
            // The spear moves 0.6 a step and ends at 18, so a bone left at the start would be far
            // beyond the limit of 1.
            spear.SetPosition({0, 1, 0.6f * step});
            RunFrames();
        }
        for (const auto& bone : ragdoll.GetComponentInChildren<SkinnedMeshRenderer>()->bones) {
            EXPECT_LT(Distance(bone->Position(), spear.Position()), 1);
        }
    }
}

TEST_F(EnemyTemplatesTest, EachBossSpeaksInAVoiceOfItsOwnAndTheCrowdInNone) {
    const auto voiceOf = [](const std::string& kind) {
        // Stays empty for a kind that sets no voice, which is what the ordinary enemies must give.
        std::optional<int> voice;
        Templates::Inspect(
            {kind}, [&](SceneObject& root) { voice = root.GetComponent<EnemyBaseController>()->voiceStep; });
        return voice;
    };
    for (const Kind& kind : Kinds) EXPECT_EQ(voiceOf(kind.name), std::nullopt) << kind.name;

    std::set<int> voices;
    for (const char* boss :
         {"PiecedBoss", "PiecedBossArmor", "StackBossEnemy", "EnemyWizard", "GolemBoss", "HeimerdingerBoss",
          "GoblinBoss", "SpartanBoss", "SlimyBoss", "WormBoss", "PangolierBoss", "MoleBoss"}) {
        const std::optional<int> voice = voiceOf(boss);
        ASSERT_TRUE(voice) << boss;
        // insert reports false if an earlier boss already has this step.
        EXPECT_TRUE(voices.insert(*voice).second) << boss << " sounds like another boss";
    }
    // The stone giant is the heaviest, and a stack of small acrobats the lightest.
    EXPECT_EQ(voiceOf("GolemBoss"), *voices.begin());
    // The set is sorted, so its first value is the lowest step and its last the highest.
    EXPECT_EQ(voiceOf("StackBossEnemy"), *voices.rbegin());
}

}  // namespace
