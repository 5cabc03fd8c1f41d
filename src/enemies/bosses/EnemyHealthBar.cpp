#include "enemies/bosses/EnemyHealthBar.h"

#include "enemies/core/EnemyBaseController.h"
#include "platform/ui/Image.h"

namespace {

constexpr float GlideSharePerFrame = 0.2f;

}  // namespace

void EnemyHealthBar::Init(EnemyBaseController& connectedEnemy) {
    enemy = connectedEnemy;
    initialHealth = static_cast<float>(std::max(connectedEnemy.health, 1));
    healthBarFillImage->SetFillAmount(1);
}

void EnemyHealthBar::OnUpdate() {
    if (!enemy) return;
    UpdateHealth(static_cast<float>(enemy->health));
    GetTransform().SetRotation(LookRotation(Axis::Back));
}

void EnemyHealthBar::UpdateHealth(float health) {
    healthBarFillImage->SetFillAmount(
        Lerp(healthBarFillImage->FillAmount(), health / initialHealth, GlideSharePerFrame));
}
