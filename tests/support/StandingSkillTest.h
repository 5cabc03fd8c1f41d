#pragma once

#include "framework/game/GameManager.h"
#include "framework/types/Interactions.h"
#include "platform/physics/Collider.h"
#include "support/EnemyTest.h"
#include "support/Skills.h"

/// For the skills that need no shot to set them off.
class StandingSkillTest : public EnemyTest {
protected:
    static constexpr int Tough = 100;

    /// A prop that counts the times it is hit.
    struct Prop : GameComponent, IStaticObjectInteract {
        void OnInteract(const std::function<void()>&) override { ++hits; }
        void OnRevive() override {}

        int hits = 0;
    };

    static Prop& PlaceProp(Vec3 position) {
        SceneObject& prop = SceneObject::Create("Prop");
        prop.GetTransform().SetPosition(position);
        prop.AddComponent<SphereCollider>(0.3f);
        return prop.AddComponent<Prop>();
    }

    /// A standing enemy whose health, from `Tough` down, counts its hits.
    EnemyBaseController& Dummy(float x, float z) {
        EnemyBaseController& enemy = Stand(EnemyType::ChibiEnemy, x, z);
        enemy.health = Tough;
        return enemy;
    }

    /// Leaves the skill acting on the enemy for good, so that it ignores that skill from now on.
    static void MakeImmune(EnemyBaseController& enemy, SkillType skill) {
        struct Access : EnemyBaseController {
            using EnemyBaseController::AnySkillStartStandardEnemy;
        };
        (enemy.*&Access::AnySkillStartStandardEnemy)(skill);
    }

    /// Buys the skill, and waits for its first activation.
    SkillData& Buy(SkillType type) {
        SkillData& record = GrantSkill(type);
        RunSeconds(0.24f);
        return record;
    }

    /// Wins the wave, which saves the skills; then quits, launches again and starts an empty wave.
    void SaveAndRestart() {
        WinWave();
        Relaunch();
        StartEmptyWave();
    }

    template <class T>
    static int CountOf(bool includeInactive = false) {
        return static_cast<int>(Scene::FindAll<T>(includeInactive).size());
    }
};
