#pragma once

#include "platform/scene/SceneObject.h"

class EnemyBaseController;
class Image;

/// The bar above a boss. It glides toward the boss's health, and keeps its +Z toward the base however the
/// boss turns. Near the gates, where a tall boss's head reaches the interface at the top of the screen, it
/// comes down over the head instead.
class EnemyHealthBar : public GameComponent {
public:
    /// The boss's present health is the full bar.
    void Init(EnemyBaseController& connectedEnemy);
    void UpdateHealth(float health);

    void OnCreate() override;
    void OnUpdate() override;

    Ref<Image> healthBarFillImage;
    /// Canvas units, from the top of the screen, that the bar stays below.
    float coveredAtTop = 0;

private:
    void KeepOnScreen();

    Ref<EnemyBaseController> enemy;
    float initialHealth = 1;
    Vec3 restingPosition;  ///< Where its template put it, in its parent's space.
};
