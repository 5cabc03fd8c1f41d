#pragma once

class Transform;

/// How kill money reaches the player.
namespace Payout {

void ForKill(Transform& point, int money);
/// For what the spear has brought home: the same, with a splash of coins and a heavy tap.
void FromSpear(Transform& point, int money);

/// The money of one piece of a boss that comes apart, and of that boss's death.
int BossPieceMoney();
/// A boss's money, times the multiplier of ordinary enemies.
int MultipliedBossMoney();

}  // namespace Payout
