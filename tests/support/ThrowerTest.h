/*
 * Puts a throwing boss on the field with a known skill cooldown, and finds what hangs from its
 * hand.
 */
#pragma once

#include "enemies/bosses/ThrowingBoss.h"
#include "support/BossTest.h"

/// For the golem and the bottle thrower.
class ThrowerTest : public BossTest {
protected:
    static constexpr float Cooldown = 5;

    template <class Boss = ThrowingBoss>
    Ref<Boss> Enter(EnemyType kind, float x = 0, float z = GateZ) {
        const Ref<Boss> boss = Place<Boss>(kind, x, z);
        // Set before `RunFrames`, so that those frames already count with it.
        boss->defaultSkillCooldown = Cooldown;
        RunFrames();
        return boss;
    }

    /// Empty while the hand is.
    static Ref<SceneObject> HeldBy(const EnemyBaseController& boss) {
        for (const auto& part : boss.Object().Hierarchy()) {
            // A hand without children is passed over, and the search goes on.
            if (part->name == "Hand" && part->GetTransform().ChildCount() > 0)
                return part->GetTransform().Child(0).Object();
        }
        return {};
    }
};
