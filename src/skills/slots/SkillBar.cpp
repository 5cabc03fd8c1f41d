/*
 * Drives one skill's loop through the fill of its cooldown image. `ActivateCooldown` empties the
 * fill, its completion calls `Activate`, and the callback handed to the behaviour refills the
 * image and starts the next cooldown. Wave events stop and resume the loop, and the fill itself
 * remembers how much is left. `SetIcon` must come before `Initialize`, which reads the record.
 */
#include "skills/slots/SkillBar.h"

#include <utility>

#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "skills/slots/SkillBaseController.h"

namespace {

constexpr float FirstActivationSeconds = 0.2f;

}  // namespace

void SkillBar::SetIcon(const Sprite& icon, SkillDataPtr data) {
    skillIcon = GetComponent<Image>();
    skillIcon->sprite = icon;
    skillData = std::move(data);
}

void SkillBar::Initialize(SkillBaseController& baseController, bool activateImmediately) {
    skillBaseController = baseController;
    // Starting from the record's current level keeps the first `OnSaveSkill` from being mistaken
    // for an upgrade.
    shownLevel = skillData->skillLevel;
    skillLevelText->text = std::to_string(shownLevel);
    skillLevelText->GetTransform().Parent()->Object().SetActive(true);

    ActionManager::OnExperienceFull.Attach(this, [] { ActionManager::ControlSkillStatus.Raise(false); });
    ActionManager::OnSaveSkill.Attach(this, &SkillBar::OnRecordsChanged);
    ActionManager::OnSkillPurchasedOrUpdate.Attach(this, [this](const SkillDataPtr&) {
        RewriteLevel();
        ActionManager::ControlSkillStatus.Raise(true);
    });
    // Such a skill shows its level but gets no cooldown and no wave handlers.
    if (CallbackType() == SkillCallbackType::NoCallback) return;

    ActionManager::OnWaveCompleted.Attach(this, &SkillBar::WaveCompleted);
    ActionManager::OnWaveStarted.Attach(this, &SkillBar::WaveStarted);
    coolDownImage->SetEnabled(true);
    coolDownImage->SetFillAmount(1);
    if (!GameManager::Instance().ExecuteGame()) {
        coolDownImage->SetFillAmount(0);  // Obtained between two waves: it acts as the next one starts.
    } else if (activateImmediately) {
        ActivateCooldownImmediately();
    } else {
        ActivateCooldown();
    }
}

SkillCallbackType SkillBar::CallbackType() const {
    return VarnEnum::GetCooldownCallback(skillData->skillType);
}

void SkillBar::ActivateCooldown() {
    Tween::Kill(*this);  // A completion left over from the last wave must not start a second loop.
    // A fill of 0.4 with a cooldown of 10 leaves 4 seconds. Upgrades can take the cooldown below
    // 0, which counts as 0 here.
    const float seconds = coolDownImage->FillAmount() * std::max(skillData->coolDown, 0.f);
    UiTween::Fill(coolDownImage, 0, seconds).Eased(Ease::Linear).Id(*this).OnComplete([this] {
        if (GameManager::Instance().ExecuteGame()) Activate();
    });
}

void SkillBar::ActivateCooldownImmediately() {
    // This tween carries no id, so the kill in `WaveCompleted` does not stop it;
    // `canActivateCooldown` does that job instead.
    UiTween::Fill(coolDownImage, 0, FirstActivationSeconds).Eased(Ease::Linear).OnComplete([this] {
        if (!canActivateCooldown) return;
        // An automatic skill shows a full cooldown while it acts; other kinds stay empty until
        // their completion refills the image.
        if (CallbackType() == SkillCallbackType::AutomaticallyCallback) coolDownImage->SetFillAmount(1);
        Activate();
    });
}

void SkillBar::Activate() {
    skillBaseController->ActivateSkill([this] {
        coolDownImage->SetFillAmount(1);
        ActivateCooldown();
    });
}

// A chest raises only `OnSaveSkill` and does not say which records it changed, so its upgrade is known
// by the level. A level-up's upgrade has rewritten the level already, on `OnSkillPurchasedOrUpdate`.
void SkillBar::OnRecordsChanged() {
    if (RewriteLevel() && skillBaseController) skillBaseController->OnTaken();
}

bool SkillBar::RewriteLevel() {
    // Stores the new level and compares the old one: 2 shown against a record of 3 returns true
    // and leaves 3 in `shownLevel`, so the next call returns false.
    if (std::exchange(shownLevel, skillData->skillLevel) == skillData->skillLevel) return false;
    skillLevelText->text = std::to_string(shownLevel);
    return true;
}

void SkillBar::WaveCompleted() {
    canActivateCooldown = false;
    // The fill keeps its value, and `WaveStarted` goes on from there.
    Tween::Kill(*this);
}

void SkillBar::WaveStarted() {
    canActivateCooldown = true;
    ActivateCooldown();
}
