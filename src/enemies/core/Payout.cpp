/*
 * Turns kills into flying money and works out what a boss is worth. FromSpear adds its effects and
 * then goes through ForKill, so both payments are launched in one place.
 */
#include "enemies/core/Payout.h"

#include "flow/money/MoneyFlyManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/services/Haptics.h"

namespace Payout {
namespace {

constexpr float SplashSeconds = 2;
constexpr int PiecesToABoss = 5;

}  // namespace

void ForKill(Transform& point, int money) {
    MoneyFlyManager::Instance()->MoneyFly(point, money, 1, EventMessageType::money,
                                          EventMessageType::kill_enemy);
}

void FromSpear(Transform& point, int money) {
    Haptics::Play(HapticImpact::Heavy);
    GameManager::Instance().ParticleManager().GetParticle(ParticleType::MoneySplash, point.Position(),
                                                          {.destroyTime = SplashSeconds});
    ForKill(point, money);
}

// With a multiplier of 2 and boss money of 100, a piece is worth 2 * (100 / 5) = 40, and five
// pieces make up the 200 of MultipliedBossMoney. A fraction left in the result is dropped by the
// int return.
int BossPieceMoney() {
    const RemoteManager& remote = RemoteManager::Instance();
    return remote.EnemyMoneyMultiplier() * (remote.BossEnemyMoney() / PiecesToABoss);
}

int MultipliedBossMoney() {
    const RemoteManager& remote = RemoteManager::Instance();
    return remote.EnemyMoneyMultiplier() * remote.BossEnemyMoney();
}

}  // namespace Payout
