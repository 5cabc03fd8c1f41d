/*
 * Builds the start screen as children of one invisible image that fills the canvas and is itself
 * the button. The title, the steps and the prompt take no touches of their own, so a tap on them
 * still reaches the button; a child that did take touches could get in its way.
 */
#include "content/ui/StartScreen.h"

#include "content/ui/kit/Motions.h"
#include "content/ui/kit/Widgets.h"
#include "flow/panels/PlayButton.h"

using namespace Ui;

namespace {

void BuildTitle(SceneObject& screen) {
    // The tilt and the scale are set on the group, so the spear and the lettering keep their
    // places relative to each other.
    SceneObject& title = AddGroup(screen, "Title", At({0.5f, 0.79f}, {}, {960, 320}));
    title.GetTransform().SetLocalEulerAngles({0, 0, 4});
    title.GetTransform().SetLocalScale(Vec3(0.8f));  // Clear of the skill slots.
    AddImage(title, "ui/title_spear", At({0, -104}, {960, 150}));
    AddLabel(title, "<b><i>TETHER<color=#FFD23A>SPEAR</color></i></b>", 140, At({-10, 20}, {950, 160}));
}

void BuildStep(SceneObject& strip, float x, std::string icon, std::string verb, std::string purpose) {
    // `verb` is copied for the group's name here and moved into the label below, so this call has
    // to come first.
    SceneObject& step = AddGroup(strip, verb, At({x, 6}, {280, 280}));
    AddIcon(step, std::move(icon), At({0, 62}, Vec2(150)));
    AddLabel(step, std::move(verb), 50, At({0, -50}, {270, 54}), Palette::Gold);
    AddLabel(step, std::move(purpose), 38, At({0, -98}, {270, 44}));
}

void BuildHowToPlay(SceneObject& screen) {
    SceneObject& strip = AddCard(screen, At({0.5f, 0.43f}, {}, {900, 330}), Palette::Night).Object();
    // The throw's strength is the Range upgrade's, whatever the length of the press.
    BuildStep(strip, -280, "icons/hold", "PRESS", "to draw back");
    BuildStep(strip, 0, "icons/drag", "DRAG", "to aim");
    BuildStep(strip, 280, "icons/release", "RELEASE", "to throw");
}

void BuildPrompt(SceneObject& screen) {
    // Shares the card's anchor, so the distance holds on every screen height: the prompt's lower
    // edge is at 256 - 65 = 191 and the card's upper edge at 165.
    SceneObject& prompt = AddGroup(screen, "Prompt", At({0.5f, 0.43f}, {0, 256}, {760, 130}));
    prompt.AddComponent<Pulse>().growth = 0.08f;
    AddLabel(prompt, "TAP TO PLAY", 88, At({-50, 0}, {620, 110}));
    AddIcon(prompt, "icons/hand", At({310, -12}, Vec2(120)));
}

}  // namespace

void BuildStartScreen(SceneObject& canvas) {
    Button& button = MakeButton(AddImage(canvas, {}, Stretch(), Color::Clear()));
    // The whole screen is this button's child and would shrink with it at each press.
    button.pressedScale = 1;
    SceneObject& screen = button.Object();
    screen.name = "PlayButton";
    screen.AddComponent<PlayButton>();
    BuildTitle(screen);
    BuildHowToPlay(screen);
    BuildPrompt(screen);
}
