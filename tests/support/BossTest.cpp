/*
 * Sets up an enemy test whose base is healed by the damage of each strike, and places bosses that
 * walk toward it or stand still.
 */
#include "support/BossTest.h"

#include "enemies/bosses/BossEnemyBase.h"
#include "flow/base/BaseController.h"
#include "framework/hub/ActionManager.h"
#include "platform/physics/Collider.h"

void BossTest::SetUp() {
    EnemyTest::SetUp();
    ActionManager::OnEnemyHitBase.Attach(
        [](EventMessageType, float damage) { BaseController::Instance()->HealBase(damage); });
}

EnemyBaseController& BossTest::PlaceEnemy(EnemyType kind, float x, float z) {
    EnemyBaseController& boss = Spawn(kind, x, z);
    boss.SetDestinationPointToClosest();
    boss.speed = 2.4f;
    // An enemy without this component keeps the health that it spawned with.
    if (boss.GetComponent<BossEnemyBase>()) boss.health = 12;
    return boss;
}

void BossTest::HoldInPlace(EnemyBaseController& boss) {
    boss.nextPoint = nullptr;
    boss.GetTransform().SetEulerAngles(EnemyBaseController::FacingBase);
}

bool BossTest::IsClearOfBase(const EnemyBaseController& boss) {
    const auto zone = BaseController::Instance()->interactColliderPivot->Object().GetComponent<Collider>();
    // The base lies toward smaller z, so the boss is clear only while its nearest edge is beyond
    // the trigger's farthest.
    return boss.myCollider->WorldBounds().min.z > zone->WorldBounds().max.z;
}
