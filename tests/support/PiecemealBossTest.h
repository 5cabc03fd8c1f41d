#pragma once

#include "support/BossTest.h"

/// For the bosses that come apart.
class PiecemealBossTest : public BossTest {
protected:
    /// A fifth of the default boss money.
    static constexpr int PieceMoney = 4;

    /// Within the first spear's reach.
    template <class Boss>
    Ref<Boss> StandInReach(EnemyType kind) {
        EnemyBaseController& boss = Stand(kind, 0, 8);
        HoldInPlace(boss);
        return boss.GetComponent<Boss>();
    }

    static void Wear(EnemyBaseController& boss, int hits) {
        for (int hit = 0; hit < hits; ++hit) Hit(boss, SkillType::Orb);
    }

    /// The money of each report of that boss's removal.
    std::vector<int> ReportsOf(const Ref<EnemyBaseController>& boss) const {
        std::vector<int> money;
        for (const Report& report : reports) {
            if (report.enemy == boss) money.push_back(report.money);
        }
        return money;
    }
};
