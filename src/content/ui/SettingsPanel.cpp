/*
 * Builds the settings pop-up and wires it to one `SettingPanelController`: the opener and the
 * dialog's buttons call its methods, and it receives references to the parts it works on. The
 * controller sits on a root that stays active, while the pop-up below it starts hidden. The
 * switches are placed from the dialog's upper edge and the actions from its lower edge, so
 * changing its height changes the gap between the two groups.
 */
#include "content/ui/SettingsPanel.h"

#include "content/ui/kit/Motions.h"
#include "content/ui/kit/Widgets.h"
#include "flow/panels/SettingPanelController.h"
#include "platform/storage/Assets.h"

using namespace Ui;

namespace {

using Settings = SettingPanelController;
using Operation = void (Settings::*)();

/// The whole row is the button.
Settings::Switch BuildSwitch(SceneObject& dialog, Settings& settings, Operation flip, float y,
                             std::string name, std::string caption, std::string icon) {
    Button& button = MakeButton(AddPlate(dialog, At(Anchor::Top, {0, y}, {760, 168})));
    button.pressedScale = 0.98f;
    button.onClick.Attach(&settings, flip);
    SceneObject& row = button.Object();
    row.name = std::move(name);

    AddIcon(row, std::move(icon), At(Anchor::Left, {76, 0}, Vec2(100)));
    // The row is 760 wide, so this box starts 380 - 66 - 165 = 149 from its left edge, 23 clear of
    // the icon, which ends at 126.
    AddNote(row, std::move(caption), 54, At({-66, 0}, {330, 70})).format.alignment = TextAnchor::MiddleLeft;
    Image& toggle = AddImage(row, "ui/switch_on", At(Anchor::Right, {-146, 0}, {240, 104}));
    // The knob and the label trade sides, so the label has the whole switch to be aligned in.
    Text& state = AddLabel(toggle.Object(), {}, 46, Stretch({36, 20}));
    // Filled by position: the toggle, its sprite for on, its sprite for off, then the label, which
    // is still empty here.
    return {toggle, {"ui/switch_on"}, {"ui/switch_off"}, state};
}

void BuildActions(SceneObject& dialog, Settings& settings) {
    // Centred at -194 and 194, two of these leave a gap of 16 and together span 760, the width of
    // the rate button above them.
    constexpr Vec2 HalfWidth{372, 168};
    AddTextButton(dialog, "RateButton", "RATE US", Palette::Blue, At(Anchor::Bottom, {0, 326}, {760, 168}),
                  "icons/star")
        .onClick.Attach(&settings, &Settings::RateButton);
    settings.restartButton = AddTextButton(dialog, "RestartButton", "RESTART", Palette::Orange,
                                           At(Anchor::Bottom, {-194, 144}, HalfWidth), "icons/restart");
    settings.restartButton->onClick.Attach(&settings, &Settings::RestartButton);
    settings.exitButton = AddTextButton(dialog, "ExitButton", "EXIT", Palette::Red,
                                        At(Anchor::Bottom, {194, 144}, HalfWidth), "icons/home");
    settings.exitButton->onClick.Attach(&settings, &Settings::ExitButton);
    // The centre is 6 inside the dialog's corner and half the button is 58, so it sticks out by 52
    // on both sides.
    AddIconButton(dialog, "CloseButton", "icons/close", Palette::Red,
                  At(Anchor::TopRight, {-6, -6}, Vec2(116)))
        .onClick.Attach(&settings, &Settings::ClosePopUpButton);
}

}  // namespace

void BuildSettingsPanel(SceneObject& canvas, Button& opener) {
    SceneObject& root = AddGroup(canvas, "Settings");
    auto& settings = root.AddComponent<Settings>();
    settings.googlePlayURL = Assets::Setting("storePage");
    opener.onClick.Attach(&settings, &Settings::ActivateSettingPanel);

    SceneObject& popUp = AddGroup(root, "SettingsPopUp");
    popUp.SetActive(false);
    // One object fills both panel roles. The backdrop and the dialog hang below it, so switching
    // it alone shows or hides both, along with their sound and pop-in.
    settings.settingPanel = popUp;
    settings.settingMenuPanel = popUp;
    settings.settingBackGround = MakeButton(AddBackdrop(popUp));
    // A backdrop that shrank when pressed would bare the edges of the screen.
    settings.settingBackGround->pressedScale = 1;

    SceneObject& dialog = AddDialog(popUp, "SETTINGS", Palette::Blue, {880, 1120});
    dialog.AddComponent<PopIn>();
    // The rows are 182 apart and 168 high, which leaves 14 between them. The last ends 654 below
    // the dialog's top, and the rate button starts at 1120 - 410 = 710.
    settings.sound =
        BuildSwitch(dialog, settings, &Settings::SoundButton, -206, "SoundButton", "SOUND", "icons/sound");
    settings.music =
        BuildSwitch(dialog, settings, &Settings::MusicButton, -388, "MusicButton", "MUSIC", "icons/music");
    settings.vibration = BuildSwitch(dialog, settings, &Settings::VibrateButton, -570, "VibrateButton",
                                     "VIBRATION", "icons/vibration");
    BuildActions(dialog, settings);
}
