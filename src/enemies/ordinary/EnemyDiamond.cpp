/*
 * Makes the money holder drop its diamond on the deaths that pay, beside the usual handling of
 * each. Every such path ends in one method, which empties `diamond` as it pays, so a second hit
 * pays nothing more.
 */
#include "enemies/ordinary/EnemyDiamond.h"

#include "flow/money/Diamond.h"
#include "flow/money/Earnings.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/types/EventMessageType.h"

namespace {

/// The diamond tops the kill money up to this, within the limits below.
constexpr int FullReward = 10;
constexpr int LeastDiamondMoney = 4;
constexpr int MostDiamondMoney = 50;

constexpr float BurnSeconds = 2.5f;
constexpr Debris::Fade BurnFade{.seconds = 1, .delay = 2};

}  // namespace

void EnemyDiamond::DropTheDiamond() {
    if (!diamond) return;
    AnalyticsManager::Instance().TransactionEvent(EventMessageType::money, 1, Earnings::WholeMoney(1),
                                                  EventMessageType::money_holder_enemy);
    // Kill money of 3 gives a diamond worth 7. Kill money of 8 would leave 2, which is raised to
    // 4.
    std::exchange(diamond, nullptr)
        ->DiamondFly(std::clamp(FullReward - killEnemyMoney, LeastDiamondMoney, MostDiamondMoney));
}

void EnemyDiamond::OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) {
    // The base method makes this check too, but the diamond would have dropped by then.
    if (HasLeftField()) return;
    DropTheDiamond();
    OrdinaryEnemy::OnSpearEnemyInteract(spear, callback);
}

void EnemyDiamond::FireSkill() {
    DropTheDiamond();
    CatchFire();
    BurnAway(BurnSeconds, BurnFade);
}

void EnemyDiamond::Lightning() {
    OrdinaryEnemy::Lightning();
    DropTheDiamond();
}

void EnemyDiamond::OnRevive() {
    if (HasLeftField()) return;
    OrdinaryEnemy::OnRevive();
    DropTheDiamond();
}
