#pragma once

#include "platform/scene/SceneObject.h"

class EnemyBaseController;
class Image;

/// The bar above a boss. It glides toward the boss's health, and keeps its +Z toward the base however the
/// boss turns.
class EnemyHealthBar : public GameComponent {
public:
    /// The boss's present health is the full bar.
    void Init(EnemyBaseController& connectedEnemy);
    void UpdateHealth(float health);

    void OnUpdate() override;

    Ref<Image> healthBarFillImage;

private:
    Ref<EnemyBaseController> enemy;
    float initialHealth = 1;
};
