#include "skills/upgrades/UpgradePanel.h"

#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/input/Input.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace {

constexpr float ReturnDelaySeconds = 0.6f;

/// Enough for the cheapest upgrade, once after installation.
void GrantFirstMoney() {
    if (!PrefManager::AddFirstMoney()) return;
    const RemoteManager& remote = RemoteManager::Instance();
    const auto gift =
        static_cast<float>(std::min(remote.UpgradeButtonRangePrice(), remote.UpgradeButtonIncomePrice()));
    PrefManager::DeActivateAddFirstMoney();
    if (PrefManager::GetMoney() < gift) PrefManager::ChangeMoney(gift);
}

}  // namespace

void UpgradePanel::OnCreate() {
    for (const auto& object : activateObjects) object->SetActive(true);
    save.Load(defaultUpgradeDatas);
    ActionManager::SavedUpgradeJSONData = [this]() -> std::vector<UpgradeData>& { return save.saveDatas; };
}

void UpgradePanel::OnFirstFrame() {
    // A purchase's price follows its upgrade to the disk at once: only a kill between the two writes can
    // part them, and never the other way round.
    ActionManager::OnUpgrade.Attach(this, [this](const UpgradeData&) {
        save.Write();
        Preferences::SaveNow();
    });
    ActionManager::OnMouseDown.Attach(this, &UpgradePanel::DeActivateUpgradePanel);
    ActionManager::OnMouseUp.Attach(this, &UpgradePanel::ActivateUpgradePanel);
    // A finger lifted between two waves has not brought the cards back.
    ActionManager::OnWaveStarted.Attach(this, [this] {
        if (!ActionManager::MouseHolding()) ActivateUpgradePanel();
    });
    GrantFirstMoney();
}

void UpgradePanel::DeActivateUpgradePanel() {
    if (!GameManager::Instance().ExecuteGame() || IsPointerOverCard()) return;
    panelActivationRun.Abort();
    Object().SetActive(false);
}

void UpgradePanel::ActivateUpgradePanel() {
    if (!GameManager::Instance().ExecuteGame()) return;
    panelActivationRun.Abort();
    panelActivationRun = Defer(ReturnDelaySeconds, [this] { Object().SetActive(true); });
}

bool UpgradePanel::IsPointerOverCard() const {
    const auto hits = EventSystem::Current().RaycastAll(Input::PointerPosition());
    return !hits.empty() && hits.front()->GetTransform().IsBelow(GetTransform());
}
