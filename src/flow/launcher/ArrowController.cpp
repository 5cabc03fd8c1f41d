/*
 * Swaps the bow model and the rope's materials when the Range level changes or a bow offer is
 * accepted. The handlers are attached on creation, because `Player` replays the saved upgrades in
 * its first frame.
 */
#include "flow/launcher/ArrowController.h"

#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/types/OfferDataScriptable.h"
#include "platform/render/SkinnedMeshRenderer.h"

void ArrowController::OnCreate() {
    ActionManager::BowRenderer = [this] { return bowSkinnedMeshRenderer; };
    ActionManager::OnArrowRangeUpgrade.Attach(this, [this](const UpgradeData& range) {
        if (!temporarilyNotAvailable) SwapBow(range.level);
    });
    ActionManager::OnOfferAccepted.Attach(this, [this](const OfferDataScriptable& offer) {
        if (offer.OfferType() != UpgradeType::FancyBow) return;
        SwapBow(offer.OfferedUpgradeMaxLevel());
        // This stays set: later Range upgrades leave the bow as it is, while another bow offer
        // still swaps it.
        temporarilyNotAvailable = true;
    });
}

void ArrowController::SwapBow(int rangeLevel) {
    const ArrowData bow = GameManager::Instance().PrefabManager().GetArrowData(rangeLevel, bowModelParent);
    // Empty at the first swap, when there is no bow to remove.
    if (bowSkinnedMeshRenderer) Destroy(bowSkinnedMeshRenderer->Object());
    bowSkinnedMeshRenderer = bow.bowModel->GetComponentInChildren<SkinnedMeshRenderer>();
    ropeRenderer->SetMaterials(bow.ropeMaterials);
}
