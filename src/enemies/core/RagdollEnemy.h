#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"

class EnemyBaseController;

/// The body that replaces a dead enemy, and reports its removal. `hitEnemy` may be none, and an empty
/// `enemyMat` keeps the template's materials.
class RagdollEnemy : public GameComponent {
public:
    /// Skewers it on `parent`. It pays and reports when the spear is back.
    void SetDefaultRagdoll(const Ref<EnemyBaseController>& hitEnemy, int enemyMoney,
                           const Ref<Transform>& parent, Vec3 localPos,
                           const std::vector<MaterialPtr>& enemyMat);

    /// Throws it along `dir` and fades it out, heard unless it only drops. It reports at once, and pays if it
    /// was a `StandardEnemyBase`.
    void ExplodableRagdoll(const Ref<EnemyBaseController>& hitEnemy, int money, Vec3 dir,
                           const std::vector<MaterialPtr>& enemyMat, float forceAmount);
    /// The same, away from `bombTransform`.
    void ExplodableRagdoll(const Ref<EnemyBaseController>& hitEnemy, int money,
                           const Transform& bombTransform, const std::vector<MaterialPtr>& enemyMat,
                           float forceAmount);

    /// Flames that last as long as it does.
    void SetAlight();

    const Ref<Transform>& SpearConnectPart() const { return spearConnectPart; }

    /// The bone whose `Rigidbody` takes the push, or is fixed to the spear.
    Ref<Transform> spearConnectPart;

private:
    void Replace(const Ref<EnemyBaseController>& hitEnemy, int money,
                 const std::vector<MaterialPtr>& enemyMat);
    void OnSpearReturn();
    int Money() const;

    Ref<EnemyBaseController> enemy;
    int enemyKillMoney = 0;
    int experienceValue = 0;  ///< The enemy's, kept with its money. Nothing reads it.
};
