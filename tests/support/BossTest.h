#pragma once

#include "support/EnemyTest.h"

/// A wave in which a fight can run its course, because the base never falls.
///
/// A boss's own tests set every number that they count on, so that they hold however the game is balanced.
class BossTest : public EnemyTest {
protected:
    static constexpr float GateZ = 25;

    void SetUp() override;

    /// A boss on the road that heads for the base, at a walk and with a dozen hits if it has a health bar.
    /// Its first frame is still to come, so the test can set the rest of its numbers.
    template <class Boss>
    Ref<Boss> Place(EnemyType kind, float x, float z) {
        return PlaceEnemy(kind, x, z).GetComponent<Boss>();
    }
    /// Takes away its destination, and turns it toward the base.
    static void HoldInPlace(EnemyBaseController& boss);
    /// No part of it touches the base's trigger.
    static bool IsClearOfBase(const EnemyBaseController& boss);

private:
    EnemyBaseController& PlaceEnemy(EnemyType kind, float x, float z);
};
