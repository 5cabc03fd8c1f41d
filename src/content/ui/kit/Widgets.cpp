/*
 * Composes the interface's elements from two primitives: `AddImage` and `AddLabel` each make a
 * child with one drawing component, and the other builders tint, nest or combine them. Buttons go
 * through `MakeButton`, which lets the face take touches and attaches the click sound, while
 * shades and dialogs switch touches on themselves. Ribbons, text buttons and icon buttons work out
 * their inner sizes from `sizeDelta`, so they need a box of fixed size from `At`; a stretched box
 * would give them zero or negative sizes.
 */
#include "content/ui/kit/Widgets.h"

#include "content/ui/kit/Motions.h"
#include "content/ui/kit/PanelSound.h"
#include "framework/audio/GameSound.h"
#include "framework/types/AudioType.h"

namespace Ui {
namespace {

constexpr float SmallestTouchTarget = 168;  ///< 9 mm on a small phone.
/// A button's face lies this far above the middle of its box, because of its lip.
constexpr float FaceLift = 7;

}  // namespace

Image& AddImage(SceneObject& parent, std::string sprite, const Box& box, Color color) {
    // "ui/disc" gives "disc". Without a slash `rfind` returns `npos`, and adding 1 wraps to 0, so
    // the whole name is kept. This has to happen before `sprite` is moved from.
    const std::string name = sprite.empty() ? "Image" : sprite.substr(sprite.rfind('/') + 1);
    auto& image = AddGroup(parent, name, box).AddComponent<Image>();
    image.sprite = {std::move(sprite)};
    image.color = color;
    return image;
}

Image& AddIcon(SceneObject& parent, std::string sprite, const Box& box) {
    Image& icon = AddImage(parent, std::move(sprite), box);
    icon.preserveAspect = true;
    return icon;
}

Text& AddLabel(SceneObject& parent, std::string text, float fontSize, const Box& box, Color color) {
    auto& label = AddGroup(parent, "Label", box).AddComponent<Text>();
    label.text = std::move(text);
    label.format.fontSize = fontSize;
    label.color = color;
    label.outlineColor = Palette::Ink;
    return label;
}

Text& AddNote(SceneObject& parent, std::string text, float fontSize, const Box& box) {
    Text& note = AddLabel(parent, std::move(text), fontSize, box, Palette::Night);
    // Takes back the outline that `AddLabel` has just set.
    note.outlineColor = Color::Clear();
    note.format.wrap = true;
    return note;
}

Image& AddCard(SceneObject& parent, const Box& box, Color color) {
    return AddImage(parent, "ui/card", box, color);
}

Image& AddPlate(SceneObject& parent, const Box& box, Color color) {
    return AddImage(parent, "ui/plate", box, color);
}

Image& AddFrame(SceneObject& parent, const Box& box, Color color) {
    return AddImage(parent, "ui/frame", box, color);
}

Image& AddBar(SceneObject& parent, const Box& box, Color color) {
    // Three layers: the ink plate shows as a border of 6, the dark track fills its inside, and the
    // returned fill covers the track in an equal box, so the track appears where the fill is
    // shortened.
    SceneObject& bar = AddPlate(parent, box, Palette::Ink).Object();
    AddImage(bar, "ui/bar_fill", Stretch(Vec2(6)), Palette::Night);
    return AddImage(bar, "ui/bar_fill", Stretch(Vec2(6)), color);
}

Text& AddRibbon(SceneObject& parent, std::string title, Color color, const Box& box) {
    SceneObject& ribbon = AddImage(parent, "ui/ribbon", box, color).Object();
    const float height = box.sizeDelta.y;
    // A ribbon 170 high gets letters of 81.6, raised by 13.6. The inset of 100 keeps the title off
    // the ribbon's ends.
    return AddLabel(ribbon, std::move(title), height * 0.48f, Stretch({100, 0}, {0, height * 0.08f}));
}

Image& AddBurst(SceneObject& parent, const Box& box, Color color) {
    Image& burst = AddImage(parent, "ui/burst", box, color);
    burst.Object().AddComponent<Spin>();
    return burst;
}

Image& AddAdBadge(SceneObject& parent, const Box& box) {
    return AddIcon(parent, "icons/ad", box);
}

// Call it once for an image: each call adds another `Button` with its own click sound.
Button& MakeButton(Image& face) {
    face.raycastTarget = true;
    auto& button = face.Object().AddComponent<Button>();
    // Owned by the button itself, so that `Silence` finds it.
    button.onClick.Attach(&button, [] { GameSound::Play(AudioType::Button); });
    return button;
}

void Silence(Button& button) {
    // Handlers attached under another owner, such as a panel's controller, stay.
    button.onClick.DetachAll(&button);
}

Button& AddButton(SceneObject& parent, std::string name, Color color, const Box& box) {
    Image& face = AddImage(parent, "ui/button", box, color);
    face.Object().name = std::move(name);
    return MakeButton(face);
}

Button& AddIconButton(SceneObject& parent, std::string name, std::string icon, Color color, const Box& box) {
    Button& button = AddButton(parent, std::move(name), color, box);
    AddIcon(button.Object(), std::move(icon), At({0, FaceLift}, box.sizeDelta * 0.62f));
    // An invisible child widens the touch area: a button of 116 gains 26 on each side. It is
    // centred on the box, without the face's lift.
    AddImage(button.Object(), {}, At({}, Vec2(SmallestTouchTarget)), Color::Clear()).raycastTarget = true;
    return button;
}

Button& AddTextButton(SceneObject& parent, std::string name, std::string caption, Color color, const Box& box,
                      std::string icon) {
    Button& button = AddButton(parent, std::move(name), color, box);
    const float height = box.sizeDelta.y;
    // Without an icon this is 0, which also makes the shift 0 and centres the caption.
    const float iconSize = icon.empty() ? 0 : height * 0.56f;
    constexpr float Margin = 30;
    // On a long button the icon is far from the caption, which then looks best in the very middle.
    const float shift = box.sizeDelta.x > 4 * height ? 0 : iconSize * 0.55f;
    // The inset and the offset both contain `shift`, so the right margin stays 30 and the left one
    // grows by twice the shift. At 580 by 184 the icon is about 103 wide and ends at 133, and the
    // caption's box starts at about 143. At 760 by 168 the width is over 4 * 168 = 672, so the
    // caption's box is centred and runs under the icon.
    AddLabel(button.Object(), std::move(caption), height * 0.42f,
             Stretch({Margin + shift, 20}, {shift, FaceLift}));
    if (!icon.empty()) {
        AddIcon(button.Object(), std::move(icon),
                At(Anchor::Left, {Margin + iconSize / 2, FaceLift}, Vec2(iconSize)));
    }
    return button;
}

Button& AddAdButton(SceneObject& parent, std::string name, std::string caption, const Box& box) {
    return AddTextButton(parent, std::move(name), std::move(caption), Palette::Purple, box, "icons/ad");
}

Image& AddShade(SceneObject& parent) {
    Image& shade = AddImage(parent, {}, Stretch(), Palette::Backdrop);
    shade.Object().name = "Backdrop";
    // Keeps touches from reaching what lies behind the shade.
    shade.raycastTarget = true;
    return shade;
}

Image& AddBackdrop(SceneObject& parent) {
    Image& backdrop = AddShade(parent);
    backdrop.Object().AddComponent<PanelSound>();
    return backdrop;
}

SceneObject& AddDialog(SceneObject& parent, std::string title, Color ribbonColor, Vec2 size) {
    Image& card = AddCard(parent, At({}, size));
    card.Object().name = "Dialog";
    // Otherwise a tap on the card would fall through to the backdrop, which in the settings pop-up
    // is itself a button.
    card.raycastTarget = true;
    if (!title.empty()) {
        // The ribbon's middle is 10 below the card's upper edge, so it stands 75 above that edge
        // and hangs 95 below it; content has to start lower.
        AddRibbon(card.Object(), std::move(title), ribbonColor,
                  At(Anchor::Top, {0, -10}, {size.x * 0.84f, 170}));
    }
    return card.Object();
}

}  // namespace Ui
