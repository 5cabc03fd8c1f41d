#pragma once

#include "enemies/core/EnemyBaseController.h"
#include "platform/time/Event.h"
#include "support/GameTest.h"

/// A running wave in which nothing spawns, with a record of what the enemies report.
class EnemyTest : public GameTest {
protected:
    struct Report {
        Ref<EnemyBaseController> enemy;
        int money;
    };

    struct Strike {
        EventMessageType source;
        float damage;

        bool operator==(const Strike&) const = default;
    };

    void SetUp() override;

    /// One that has popped in and stays where it is put.
    EnemyBaseController& Stand(EnemyType type, float x = 0, float z = 8);

    /// With the calls that the real skill makes, so fire runs twice. Poison lands after `PoisonSeconds`.
    static void Hit(EnemyBaseController& enemy, SkillType skill);
    /// Throws the spear from where the launcher stands, and waits until it is back.
    void ThrowAndWait();
    /// The same, with the launcher lined up with `x`.
    void ThrowAt(float x);
    static bool Plays(const EnemyBaseController& enemy, AnimationType state);
    /// The active objects of that name, which for a template's copy is the template's.
    static std::vector<Ref<SceneObject>> Named(const std::string& name);
    int StrikesBy(EventMessageType source) const;

    static int RagdollCount();
    /// Waits until the orbs on their way have arrived, and gives the number that ever did.
    int ExperienceOrbs();
    /// Since the wave started.
    float MoneyEarned() const;

    static constexpr float PoisonSeconds = 0.15f;

    std::vector<Report> reports;
    std::vector<Strike> strikes;  ///< On the base.
    int spearBounces = 0;

private:
    EventOwner listener;
    int spearReturns = 0;
    int orbsArrived = 0;
    float moneyAtStart = 0;
};
