/*
 * Fills the pickup panel with up to three drawn skills and hands out the first or all of them. An
 * offer is drawn, laid out and opened in that order, and the other skills pop up once the opening
 * has finished. The same drawn list feeds the holders, the purchase and the analytics, so what is
 * shown is what is given.
 */
#include "skills/rewards/ChestPanel.h"

#include <algorithm>

#include "foundation/enums/EnumExt.h"
#include "foundation/log/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skills/slots/SkillScriptable.h"

namespace {

constexpr int OfferCount = 3;
/// A wider draw, for a better chance of a skill that is owned.
constexpr int WideDrawCount = 6;
constexpr float PopSeconds = 0.2f;
constexpr float SecondsBetweenPops = 0.15f;
constexpr float PulseScale = 1.04f;
constexpr float PulseSeconds = 0.35f;

std::vector<SkillDataPtr> Draw(int count) {
    // No answer becomes an empty list, which the layout and both buttons can handle.
    return ActionManager::GetOfferSkills(count).value_or(std::vector<SkillDataPtr>());
}

}  // namespace

void ChestPanel::Offer() {
    DrawOffers();
    PrefManager::SetCanActivateChest(false);

    Tween::Kill(*this);  // Those of an earlier chest.
    // The free button grows from nothing only after the remote delay, in unscaled time, so a
    // halted game clock does not hold it back.
    Tween::Scale(freeButton->GetTransform(), 1, PopSeconds)
        .From(0)
        .Eased(Ease::OutQuart)
        .Delay(static_cast<float>(RemoteManager::Instance().LoseButtonDelay()))
        .Unscaled()
        .Id(*this);
    ShowOffers();
    Open().OnComplete([this] { RevealTheRest(); });
}

void ChestPanel::DrawOffers() {
    skillDatas = Draw(WideDrawCount);
    const auto owned = std::ranges::find(skillDatas, true, &SkillData::isPurchased);
    if (owned == skillDatas.end()) {
        // A wide draw without an owned skill is dropped for a fresh, narrow one.
        skillDatas = Draw(OfferCount);
    } else {
        // Moves the owned skill to the front and keeps the order of the rest: A, B, owned, D
        // becomes owned, A, B, D, and the cut below leaves owned, A, B.
        std::rotate(skillDatas.begin(), owned, owned + 1);
        if (std::ssize(skillDatas) > OfferCount) skillDatas.resize(OfferCount);
    }
    skillTypes.clear();
    for (const SkillDataPtr& skill : skillDatas) skillTypes.push_back(skill->skillType);
}

void ChestPanel::ShowOffers() {
    for (std::size_t i = 0; i < holders.size(); ++i) {
        const Holder& holder = holders[i];
        holder.root->Object().SetActive(i < skillDatas.size());
        // A short draw leaves the later holders switched off, and they must not index the list.
        if (i >= skillDatas.size()) continue;
        const SkillType type = skillDatas[i]->skillType;
        holder.icon->sprite = ActionManager::GetSkillScriptable(type)->SkillChestIcon();
        holder.name->text = Varnook::EnumExt::ToDescription(type);
        // The first is visible as the panel opens; the others wait at zero for `RevealTheRest`.
        if (i > 0) holder.root->SetLocalScale(Vec3(0));
    }
}

void ChestPanel::RevealTheRest() {
    Tween::Scale(adButton->GetTransform(), PulseScale, PulseSeconds)
        .From(1)
        .Eased(Ease::Linear)
        .Loops(Tween::Forever, LoopType::Yoyo)
        .Unscaled()
        .Id(*this);
    // The second holder pops after 0.15 seconds, the third after 0.3.
    for (std::size_t i = 1; i < holders.size(); ++i) {
        Tween::Scale(holders[i].root, 1, PopSeconds)
            .Eased(Ease::OutBack)
            .Delay(static_cast<float>(i) * SecondsBetweenPops)
            .Unscaled()
            .Id(*this);
    }
}

void ChestPanel::OnFreeButton() {
    // An empty offer gives an empty span here, as `first(1)` on it would be undefined.
    Take(std::span(skillDatas).first(std::min<std::size_t>(skillDatas.size(), 1)));
    Report(EventMessageType::chest_panel_get_one_button);
    AnalyticsManager::Instance().ButtonEvent(EventMessageType::chest_panel_get_one_button,
                                             EventMessageType::chest_panel);
    Close();
}

void ChestPanel::OnAdButton() {
    Report(EventMessageType::chest_panel_get_one_button);  // The receivers expect it for either button.
    ShowAdvertisement(
        EventMessageType::chest_panel_get_all_rw_button, EventMessageType::chest_panel,
        [this] { Take(skillDatas); }, [this] { Report(EventMessageType::chest_panel_get_all_rw_button); });
}

void ChestPanel::Take(std::span<const SkillDataPtr> skills) {
    for (const SkillDataPtr& skill : skills) {
        if (skill->isPurchased) Varnook::Log::Message("Upgrade the earned skill");
        ActionManager::GetSkillScriptable(skill->skillType)->PurchaseOrUpgrade(*skill);
    }
    // Raised once, after the whole set is bought, so that listeners such as `OrbController` see
    // the new records.
    ActionManager::OnSaveSkill.Raise();
}

void ChestPanel::Report(EventMessageType button) const {
    AnalyticsManager::Instance().ChestPanelEvent(button, skillTypes);
}
