/*
 * Grows a decoration in on creation and shrinks it out on a win, both after a short random delay
 * and in unscaled time, then destroys its object.
 */
#include "flow/map/EnvironmentItem.h"

#include "framework/game/GameManager.h"
#include "framework/levels/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float ScaleSeconds = 0.5f;

}  // namespace

void EnvironmentItem::Init(const std::vector<MaterialPtr>& mats) {
    if (!mats.empty()) GetComponent<Renderer>()->SetMaterials(mats);
}

void EnvironmentItem::OnCreate() {
    Tween::ScaleIn(GetTransform(), ScaleSeconds)
        .Eased(Ease::OutQuart)
        .Delay(Random::Range(0.1f, 0.35f))
        .Unscaled();
    GameManager& game = GameManager::Instance();
    // On a final giant level nothing is attached, so a win does not shrink the item.
    if (game.LevelManager().activeLevelData.levelType != LevelType::FinalGiant) {
        game.GameWin.Attach(this, &EnvironmentItem::OnGameWin);
    }
}

void EnvironmentItem::OnGameWin() {
    // Detached first, so a further win cannot start a second shrink.
    GameManager::Instance().GameWin.Detach(this, &EnvironmentItem::OnGameWin);
    Tween::Scale(GetTransform(), 0.f, ScaleSeconds)
        .Eased(Ease::InOutQuart)
        .Delay(Random::Range(0.2f, 0.35f))
        .Unscaled()
        .OnComplete([this] { Destroy(Object()); });
}
