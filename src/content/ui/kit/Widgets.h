#pragma once

#include "content/ui/kit/Layout.h"
#include "content/ui/kit/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Sprites are named by their path below assets/sprites, as in "icons/coin". Of all these only buttons,
// backdrops and dialogs take touches.
namespace Ui {

/// Stretched over its box. An empty name gives a plain rectangle.
Image& AddImage(SceneObject& parent, std::string sprite, const Box& box, Color color = Color::White());
/// Keeps its proportions.
Image& AddIcon(SceneObject& parent, std::string sprite, const Box& box);

/// Outlined, centred, and shrunk if it would leave its box.
Text& AddLabel(SceneObject& parent, std::string text, float fontSize, const Box& box = Stretch(),
               Color color = Color::White());
/// Dark, wrapped and without an outline, for reading on a light card.
Text& AddNote(SceneObject& parent, std::string text, float fontSize, const Box& box = Stretch());

/// Rounded and outlined, with a lip along its lower edge.
Image& AddCard(SceneObject& parent, const Box& box, Color color = Palette::Cream);
/// Rounded and flat: a well in a card, or a shade behind text.
Image& AddPlate(SceneObject& parent, const Box& box, Color color = Palette::Sand);
/// Rounded, flat and outlined: a counter or a tag.
Image& AddFrame(SceneObject& parent, const Box& box, Color color = Palette::Night);
/// Returns the fill, whose parent is the whole bar.
Image& AddBar(SceneObject& parent, const Box& box, Color color);
/// Returns the title, whose parent is the whole ribbon.
Text& AddRibbon(SceneObject& parent, std::string title, Color color, const Box& box);
/// Slowly turning rays, to go behind a prize.
Image& AddBurst(SceneObject& parent, const Box& box, Color color = Palette::Gold);
/// Marks what an advertisement pays for.
Image& AddAdBadge(SceneObject& parent, const Box& box);

/// Makes an image a button, which is heard when it is clicked.
Button& MakeButton(Image& face);
/// Takes the kit's click from a button, for a screen that stands for another app's.
void Silence(Button& button);
/// A blank button, to be filled with children.
Button& AddButton(SceneObject& parent, std::string name, Color color, const Box& box);
/// A small button showing an icon, with a touch area of full size around it.
Button& AddIconButton(SceneObject& parent, std::string name, std::string icon, Color color, const Box& box);
/// The caption is `GetComponentInChildren<Text>()`. An icon goes to its left.
Button& AddTextButton(SceneObject& parent, std::string name, std::string caption, Color color, const Box& box,
                      std::string icon = {});
/// A text button in the colour and with the badge of a rewarded advertisement.
Button& AddAdButton(SceneObject& parent, std::string name, std::string caption, const Box& box);

/// Dims the screen and takes every touch. `parent` must fill the screen.
Image& AddShade(SceneObject& parent);
/// A shade behind a panel, with which it is shown and hidden: the panel is heard opening and closing.
Image& AddBackdrop(SceneObject& parent);
/// A card in the middle of `parent` with a ribbon across its top; fill it from 130 below its upper edge.
/// An empty title leaves the ribbon out.
SceneObject& AddDialog(SceneObject& parent, std::string title, Color ribbonColor, Vec2 size);

}  // namespace Ui
