/*
 * Flips three stored switches and pauses the game while the pop-up is open. A tap writes the
 * flipped value to `PrefManager` and then calls `UpdatePanelInfo`, which reads the stored values
 * back, redraws the switches and applies sound and vibration. Opening also turns the skill status
 * off, and closing turns it on again.
 */
#include "flow/panels/SettingPanelController.h"

#include "framework/game/GameManager.h"
#include "framework/game/VarnUtil.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/Device.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SettingPanelController::Switch::Show(bool on) const {
    button->sprite = on ? onSprite : offSprite;
    text->text = on ? ON_TEXT : OFF_TEXT;
    text->format.alignment = on ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;  // Across from the knob.
}

void SettingPanelController::OnEnable() {
    UpdatePanelInfo();
    settingBackGround->onClick.Attach(this, &SettingPanelController::ClosePopUpButton);
    ActionManager::OnNextLevelCalled.Attach(this, &SettingPanelController::ShowWhetherItCanReload);
}

// Undoes what `OnEnable` attached, so that enabling the panel again does not leave a tap handled
// twice.
void SettingPanelController::OnDisable() {
    settingBackGround->onClick.DetachAll(this);
    ActionManager::OnNextLevelCalled.DetachAll(this);
}

void SettingPanelController::ActivateSettingPanel() {
    GameManager::Instance().Pause();
    settingPanel->SetActive(true);
    ActionManager::ControlSkillStatus.Raise(false);
    UpdatePanelInfo();
    ShowWhetherItCanReload();
}

void SettingPanelController::UpdatePanelInfo() {
    isMusicActive = PrefManager::GetSound();
    sound.Show(isMusicActive);
    AudioListener::SetVolume(isMusicActive ? 1 : 0);

    music.Show(PrefManager::GetMusic());

    isHapticActive = PrefManager::GetVibration();
    vibration.Show(isHapticActive);
    Haptics::SetEnabled(isHapticActive);
}

void SettingPanelController::SoundButton() {
    // Flips the value that `UpdatePanelInfo` last read, which `OnEnable` has already refreshed.
    PrefManager::SetSound(!isMusicActive);
    UpdatePanelInfo();
}

void SettingPanelController::MusicButton() {
    PrefManager::SetMusic(!PrefManager::GetMusic());
    UpdatePanelInfo();
}

void SettingPanelController::VibrateButton() {
    PrefManager::SetVibration(!isHapticActive);
    UpdatePanelInfo();
}

void SettingPanelController::RateButton() {
    Device::OpenUrl(googlePlayURL);
}

void SettingPanelController::RestartButton() {
    // Asked again at the tap, because the button's look is set only on opening and on
    // `OnNextLevelCalled`, and a win may have come since.
    if (!CanReload()) return;
    // Stored before the reload, as this alone sets a restart apart from an exit. `PlayButton`
    // clears it when tapped.
    PrefManager::SetByPass(true);
    Reload();
}

void SettingPanelController::ExitButton() {
    if (CanReload()) Reload();
}

void SettingPanelController::ClosePopUpButton() {
    GameManager::Instance().Resume();
    settingMenuPanel->SetActive(false);
    ActionManager::ControlSkillStatus.Raise(true);
}

bool SettingPanelController::CanReload() {
    return !GameManager::Instance().IsWinUnstored();
}

void SettingPanelController::ShowWhetherItCanReload() const {
    restartButton->interactable = exitButton->interactable = CanReload();
}

void SettingPanelController::Reload() {
    // Undoes the pause here, since leaving this way does not pass through `ClosePopUpButton`.
    GameManager::Instance().Resume();
    // Comes before the load, so that it cannot wipe what the new scene attaches to the hub.
    ActionManager::ClearActionManagerData();
    Scene::Load(VarnUtil::MAIN_SCENE);
}
