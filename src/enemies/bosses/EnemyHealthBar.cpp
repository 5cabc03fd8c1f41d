/*
 * Follows a boss's health every frame, easing the fill toward the present share, and then places
 * the bar at its resting point or lower if that would be too high on screen. `Init` must have
 * given it a boss, or the update does nothing.
 */
#include "enemies/bosses/EnemyHealthBar.h"

#include "enemies/core/EnemyBaseController.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

constexpr float GlideSharePerFrame = 0.2f;

}  // namespace

void EnemyHealthBar::Init(EnemyBaseController& connectedEnemy) {
    enemy = connectedEnemy;
    // At least 1, because `UpdateHealth` divides by it.
    initialHealth = static_cast<float>(std::max(connectedEnemy.health, 1));
    healthBarFillImage->SetFillAmount(1);
}

void EnemyHealthBar::OnCreate() {
    restingPosition = GetTransform().LocalPosition();
}

void EnemyHealthBar::OnUpdate() {
    if (!enemy) return;
    UpdateHealth(static_cast<float>(enemy->health));
    GetTransform().SetRotation(LookRotation(Axis::Back));
    KeepOnScreen();
}

void EnemyHealthBar::KeepOnScreen() {
    const Transform* parent = GetTransform().Parent();
    const Ref<Camera> camera = Camera::Main();
    if (!parent || !camera) return;
    // Worked out afresh from the template's position, so an earlier lowering does not carry over
    // into this frame.
    const Vec3 resting = parent->TransformPoint(restingPosition);
    const Vec2 canvasUnitsToPixels = Screen::Size() / Canvas::ReferenceSize;
    const float highest =
        Screen::Size().y - coveredAtTop * std::min(canvasUnitsToPixels.x, canvasUnitsToPixels.y);
    const Vec3 onScreen = camera->WorldToScreenPoint(resting);
    // Lowered at the same depth, so it comes toward the camera as well and is drawn over the head.
    GetTransform().SetPosition(
        onScreen.y <= highest ? resting : camera->ScreenToWorldPoint({onScreen.x, highest, onScreen.z}));
}

void EnemyHealthBar::UpdateHealth(float health) {
    // Covers a fifth of the remaining gap each time: when health falls from 4 to 3 of 4, the fill
    // goes 1, 0.95, 0.91 and on toward 0.75.
    healthBarFillImage->SetFillAmount(
        Lerp(healthBarFillImage->FillAmount(), health / initialHealth, GlideSharePerFrame));
}
