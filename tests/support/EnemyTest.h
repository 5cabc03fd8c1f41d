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

    void SetUp() override;

    /// One that has popped in and stays where it is put.
    EnemyBaseController& Stand(EnemyType type, float x = 0, float z = 8);

    /// As a skill does it. Fire runs twice, as it does on the fire track; poison lands after `PoisonSeconds`.
    static void Hit(EnemyBaseController& enemy, SkillType skill);
    /// Throws the spear from where the launcher stands, and waits until it is back.
    void ThrowAndWait();

    static int RagdollCount();
    /// Waits until the orbs on their way have arrived, and gives the number that ever did.
    int ExperienceOrbs();
    /// Since the wave started.
    float MoneyEarned() const;

    static constexpr float PoisonSeconds = 0.5f;

    std::vector<Report> reports;
    std::vector<std::pair<EventMessageType, float>> strikes;
    int spearBounces = 0;

private:
    EventOwner listener;
    int spearReturns = 0;
    int orbsArrived = 0;
    float moneyAtStart = 0;
};
