#pragma once

#include <string>

#include "framework/scene/Singleton.h"
#include "platform/ui/Sprite.h"

class Button;
class Image;
class Text;

/// The settings pop-up, which pauses the game. Its operations are bound to its buttons.
class SettingPanelController : public Singleton<SettingPanelController> {
public:
    static constexpr char ON_TEXT[] = "ON";
    static constexpr char OFF_TEXT[] = "OFF";

    struct Switch {
        void Show(bool on) const;

        Ref<Image> button;
        Sprite onSprite;
        Sprite offSprite;
        Ref<Text> text;
    };

    void OnEnable() override;
    void OnDisable() override;

    void ActivateSettingPanel();
    /// Shows the stored switches, and puts them into effect.
    void UpdatePanelInfo();
    void SoundButton();
    void MusicButton();
    void VibrateButton();
    void RateButton();
    void RestartButton();
    void ExitButton();
    void ClosePopUpButton();

    /// Not before a won wave is stored, which would then be played again.
    Ref<Button> restartButton;
    Ref<Button> exitButton;

    Ref<SceneObject> settingMenuPanel;  ///< Hidden on closing.
    Ref<SceneObject> settingPanel;      ///< Shown on opening.
    Ref<Button> settingBackGround;
    Switch sound;
    Switch music;
    Switch vibration;
    std::string appStoreAppID;  ///< Not read, like the two below: Rate opens `googlePlayURL`.
    std::string googleAppID;
    std::string appStoreURL;
    std::string googlePlayURL;
    bool isMusicActive =
        true;  ///< Whether the sound is on, whatever the name says: the Sound switch flips it.
    bool isHapticActive = true;

private:
    static bool CanReload();
    void ShowWhetherItCanReload() const;
    static void Reload();
};
