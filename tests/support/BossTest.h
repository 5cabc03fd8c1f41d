#pragma once

#include <string>
#include <vector>

#include "enemies/core/EnemyBaseController.h"
#include "support/GameTest.h"

/// An empty wave of the real game in which a fight can run its course: the base never falls, and no
/// level-up stops the clock.
class BossTest : public GameTest {
protected:
    struct Strike {
        EventMessageType source;
        float damage;
    };

    void SetUp() override;

    /// Creates a boss at the main gate, and runs its first frame.
    Ref<EnemyBaseController> Enter(EnemyType kind);
    /// The same at a place on the road, heading for the base.
    Ref<EnemyBaseController> Enter(EnemyType kind, float x, float z);

    /// Starts the skill on the enemy in the way that the skill's behaviour does.
    static void Apply(SkillType skill, EnemyBaseController& enemy);
    /// Lines the launcher up with `x`, throws, and waits until the spear is back.
    void ThrowAt(float x);

    /// The active objects of that name, which for a template's copy is the template's.
    static std::vector<Ref<SceneObject>> Named(const std::string& name);
    int StrikesBy(EventMessageType source) const;

    std::vector<Strike> strikes;  ///< Every one on the base so far.

private:
    int spearReturns = 0;
};
