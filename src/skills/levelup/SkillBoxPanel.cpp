/*
 * Pauses the game on a level-up, fills the boxes with drawn offers and pops them up, then resumes
 * once a skill has been chosen. Offers come from the chapter's saved skills and the number of free
 * slots, and the same draw is published on the hub for other callers. While the panel is up, the
 * hub's IsAnyUIActivated answers true. Closing is driven by the purchase event, not by the boxes
 * directly.
 */
#include "skills/levelup/SkillBoxPanel.h"

#include "foundation/collections/ArrayExt.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"
#include "platform/time/DeferredCall.h"
#include "platform/tween/Tween.h"
#include "skills/levelup/ExperienceController.h"
#include "skills/levelup/SkillBoxButton.h"
#include "skills/levelup/SkillPanelController.h"

namespace {

constexpr float PopSeconds = 0.2f;
constexpr float SecondsBetweenPops = 0.1f;
constexpr float ClosedNoticeDelay = 0.1f;

}  // namespace

void SkillBoxPanel::OnFirstFrame() {
    // Read before the first pop, because the tweens start from 0 and need the full scale to return
    // to.
    boxScale = skillBoxButtons.front()->GetTransform().LocalScale();
    ActionManager::OnExperienceFull.Attach(this, &SkillBoxPanel::SetSkillBoxes);
    ActionManager::OnSkillPurchasedOrUpdate.Attach(this, [this](const SkillDataPtr&) { OnChosen(); });
    ActionManager::GetOfferSkills = [this](int count) { return std::optional(DrawOffers(count)); };
}

// Gives an empty list when no chapter has been read yet or the draw finds nothing. The bars still
// in skillBars are the unassigned ones, so their number is the count of free slots.
std::vector<SkillDataPtr> SkillBoxPanel::DrawOffers(int count) const {
    const auto& chapter = skillPanelController->SaveData();
    if (!chapter) return {};
    const auto freeSlots = static_cast<int>(skillPanelController->skillBars.size());
    return VarnEnum::GetOfferSkills(*chapter, freeSlots, count).value_or(std::vector<SkillDataPtr>());
}

void SkillBoxPanel::SetSkillBoxes() {
    const std::vector<SkillDataPtr> offers = DrawOffers(static_cast<int>(skillBoxButtons.size()));
    // With nothing to choose from, the level-up ends as if a choice had been made.
    if (offers.empty()) return skillPanelController->experienceController->OnSkillUpgradedOrPurchased();

    ActionManager::IsAnyUIActivated = [] { return true; };
    GameManager::Instance().Pause();
    for (std::size_t i = 0; i < skillBoxButtons.size(); ++i) {
        SkillBoxButton& box = *skillBoxButtons[i];
        // With fewer offers than boxes, the boxes left over are hidden: 2 offers in 3 boxes switch
        // the third off.
        box.Object().SetActive(i < offers.size());
        if (i < offers.size())
            box.SetButton(*skillPanelController->GetSkillScriptable(offers[i]->skillType), offers[i]);
    }
    PopBoxes();
    ActivatePanel(true);
}

void SkillBoxPanel::PopBoxes() {
    Tween::Kill(*this);
    // A copy is shuffled, so the boxes keep their authored order for the offers.
    auto boxes = skillBoxButtons;
    float delay = 0;
    for (const auto& box : Varnook::ArrayExt::Shuffle(boxes)) {
        Tween::Scale(box->GetTransform(), boxScale, PopSeconds)
            .From(0)
            .Eased(Ease::OutBack)
            .Delay(delay)
            .Unscaled()
            .Id(*this);
        delay += SecondsBetweenPops;
    }
}

void SkillBoxPanel::ActivatePanel(bool activate) {
    for (const auto& part : {panelBG, panelTextGO, panel}) part->SetActive(activate);
}

void SkillBoxPanel::OnChosen() {
    GameManager::Instance().Resume();
    ActivatePanel(false);
    // The hub goes on reporting an open panel for a moment after the boxes have gone.
    Defer(ClosedNoticeDelay, [] { ActionManager::IsAnyUIActivated = [] { return false; }; });
}
