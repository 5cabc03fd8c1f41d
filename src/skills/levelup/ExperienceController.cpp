/*
 * Turns collected orbs into progress on the experience bar and a full bar into one level-up. Each
 * wave load sets what an orb is worth. When the fill reaches 1, the controller waits for the
 * finger to lift and for time to run at normal scale, takes one bar off and raises the hub's
 * event. The showSkillPopUp flag stays false from then until a skill is chosen, so orbs collected
 * meanwhile add to the fill but start no second level-up.
 */
#include "skills/levelup/ExperienceController.h"

#include "foundation/numbers/FloatExt.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "framework/types/EventMessageType.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float StepOutsideStandardWaves = 0.001f;
constexpr int StepDigits = 3;
constexpr float CatchUpPerStep = 0.1f;

}  // namespace

void ExperienceController::Init() {
    ActionManager::OnExperienceCollect.Attach(this, &ExperienceController::OnExperienceCollect);
    ActionManager::OnSkillPurchasedOrUpdate.Attach(
        this, [this](const SkillDataPtr&) { OnSkillUpgradedOrPurchased(); });
    ActionManager::OnNextLevelCalled.Attach(this, &ExperienceController::StoreFill);
    ActionManager::OnWaveLoaded.Attach(this, &ExperienceController::UpdateExperienceValues);
    GameManager::Instance().GameStart.Attach(this, &ExperienceController::UpdateExperienceValues);
    SetFields();
    experienceFunnel = RemoteManager::Instance().ExperienceFunnel();
    fillAmount = PrefManager::GetExperience();
}

void ExperienceController::SetFields() {
    experienceLevel = ActionManager::ExperienceLevel();
    experienceLevelText->text = "LVL" + std::to_string(experienceLevel);
}

// Shares the wave's bars among its enemies. With 2 bars and 40 enemies an orb is worth 0.05. With
// 1 bar and 30 enemies it is 0.0333, cut to 0.033, so 30 orbs give 0.99.
void ExperienceController::UpdateExperienceValues() {
    const LevelManager& levels = GameManager::Instance().LevelManager();
    const LevelFunnelData& wave = levels.activeLevelData;
    const int enemyCount = VarnEnum::WaveEnemyCount(levels.activeLevel->SyncroneWaveDatas());

    float step = StepOutsideStandardWaves;
    // Wave numbers start at 1 and the funnel repeats: with 5 entries, wave 6 uses (6 - 1) % 5 = 0,
    // the first entry again.
    if (wave.levelType == LevelType::StandardLevel && enemyCount > 0)
        step = experienceFunnel[(wave.chapterLevelIndex - 1) % experienceFunnel.size()] / enemyCount;
    fillAddAmount = Varnook::FloatExt::Truncate(step, StepDigits);
}

// Each fixed step closes a tenth of the remaining gap, so a bar at 0 heading for 0.5 shows 0.05,
// then 0.095. Only the picture lags: level-ups go by fillAmount.
void ExperienceController::OnFixedUpdate() {
    Image& bar = *experienceLevelFillImage;
    bar.SetFillAmount(std::lerp(bar.FillAmount(), fillAmount, CatchUpPerStep));
}

void ExperienceController::OnExperienceCollect() {
    fillAmount += fillAddAmount;
    if (fillAmount < 1 || !showSkillPopUp) return;
    showSkillPopUp = false;
    if (ActionManager::MouseHolding()) {
        ActionManager::OnMouseUp.Attach(this, &ExperienceController::OnExperienceFull);
    } else {
        OnExperienceFull();
    }
}

void ExperienceController::OnExperienceFull() {
    // Detaching makes the wait for the finger last for one lift only. Otherwise each later lift
    // would start another level-up.
    ActionManager::OnMouseUp.Detach(this, &ExperienceController::OnExperienceFull);
    StartSequence(WaitForTimeScaleIE());
}

Sequence ExperienceController::WaitForTimeScaleIE() {
    while (Time::Scale() != 1) co_await NextFrame();
    // A chapter that ended during the wait gives no level-up, and the full bar is not spent.
    if (GameManager::Instance().IsChapterOver()) co_return;
    // Only one bar is taken, so the surplus carries over: 1.04 leaves 0.04.
    fillAmount -= 1;
    // The fanfare is asked for before the skill panel opens, and both start on this frame, the panel's whoosh
    // at the fanfare's priority. Asking for a sound never throws, so the level-up cannot be lost to it.
    GameSound::Play(AudioType::LevelUp);
    ActionManager::OnExperienceFull.Raise();
}

// Saves the fill, then shows the new level and lets orbs start a level-up again. A fill still at 1
// or more waits for the next orb, since only collecting one checks it.
void ExperienceController::OnSkillUpgradedOrPurchased() {
    StoreFill();
    SetFields();
    showSkillPopUp = true;
    AnalyticsManager::Instance().ExperienceEvent(experienceLevel, EventMessageType::kill_enemy);
}

void ExperienceController::StoreFill() {
    PrefManager::SetExperience(fillAmount);
}
