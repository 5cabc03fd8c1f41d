/*
 * Reads and raises the stored money, and places bursts and field objects on the interface canvas.
 * The counter and the flights share these helpers, so rounding and the Income factor are handled
 * in one place.
 */
#include "flow/money/Earnings.h"

#include <limits>

#include "foundation/scene/TransformExt.h"
#include "framework/game/GameManager.h"
#include "framework/hub/SavedUpgrade.h"
#include "framework/hud/CanvasManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/scene/ObjectManager.h"
#include "platform/render/Camera.h"

namespace {

constexpr float BurstScale = 100;

}  // namespace

int Earnings::WholeMoney(int change) {
    // The stored fraction is cut before `change` is added: 10.9 and 5 give 15. The sum is made in
    // double so that it can pass the integer range without overflowing before the clamp.
    const double total = std::trunc(static_cast<double>(PrefManager::GetMoney())) + change;
    return static_cast<int>(
        std::clamp<double>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Earnings::Credit(int amount) {
    const UpgradeData* income = SavedUpgrade(UpgradeType::Income);
    // Without an Income upgrade the factor is 1, and the amount is credited as it is.
    PrefManager::ChangeMoney(static_cast<float>(amount) * (income ? income->value : 1));
}

void Earnings::PlayBurst(Vec3 position, float seconds) {
    GameManager::Instance().ParticleManager().GetParticle(
        ParticleType::MoneyEffect, position,
        {.scale = Vec3(BurstScale),
         .parent = CanvasManager::Instance()->GetTransform(),
         .destroyTime = seconds});
}

void Earnings::LiftOntoInterface(Transform& object, float scale) {
    Varnook::TransformExt::Set3DObjectToUI(object, ObjectManager::Instance()->OrthoCamera,
                                           CanvasManager::Instance()->GetTransform(), Vec3(scale));
}
