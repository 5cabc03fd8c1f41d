/*
 * Builds the dialogs for a chest and a heart and hands their buttons, texts and icons to the panel
 * components that run them. Both start from one shared frame, which leaves the backdrop and the
 * dialog inactive, and the builders then fill the hidden dialog. The panel objects themselves stay
 * active.
 */
#include "content/ui/progress/PickupPanels.h"

#include "content/ui/kit/Motions.h"
#include "content/ui/kit/Widgets.h"
#include "framework/hud/UISizeSetter.h"
#include "skills/rewards/ChestPanel.h"
#include "skills/rewards/HeartRegenPanel.h"

using namespace Ui;

namespace {

constexpr float TabletScale = 1.05f;

/// The backdrop and the dialog, both hidden. Returns the dialog.
SceneObject& BuildFrame(PickupPanel& panel, std::string title, Color color, Vec2 size, float height) {
    panel.panelBG = AddBackdrop(panel.Object()).Object();
    // The holder takes the position and the scale, which leaves the dialog's own transform free
    // for other uses.
    SceneObject& holder = AddGroup(panel.Object(), "Holder", At({}, size));
    auto& sizing = holder.AddComponent<UISizeSetter>();
    sizing.setOnAwake = false;
    sizing.setScale = true;
    // One height serves the three kinds of screen, and the tablet differs by scale alone: a dialog
    // 940 wide becomes 987.
    sizing.lowPhonePos = sizing.highPhonePos = sizing.iPadPos = {0, height};
    sizing.iPadScale = Vec3(TabletScale);

    SceneObject& dialog = AddDialog(holder, std::move(title), color, size);
    panel.panelGO = dialog;
    panel.panelBG->SetActive(false);
    dialog.SetActive(false);
    return dialog;
}

ChestPanel::Holder BuildPrize(SceneObject& dialog, float x, std::string tag, Color tagColor) {
    SceneObject& well = AddPlate(dialog, At({x, -20}, {268, 340})).Object();
    Image& icon = AddIcon(well, {}, At({0, 20}, Vec2(204)));
    Text& name = AddLabel(well, {}, 40, At({0, -122}, {244, 56}));
    AddLabel(AddFrame(well, At(Anchor::Top, {}, {170, 64}), tagColor).Object(), std::move(tag), 38,
             Stretch({16, 8}));
    // The icon and the name are built empty, so the prize shows nothing but its tag until the
    // panel fills them in.
    return {well.GetTransform(), icon, name};
}

void BuildChestPanel(SceneObject& panels) {
    auto& chest = AddGroup(panels, "ChestPanel").AddComponent<ChestPanel>();
    SceneObject& dialog = BuildFrame(chest, "TREASURE!", Palette::Orange, {940, 1240}, -20);
    // Moved to the first place among the dialog's children, so that the rays lie behind the rest
    // of its content.
    AddBurst(dialog, At({0, 370}, Vec2(460))).GetTransform().SetSiblingIndex(0);
    AddIcon(dialog, "icons/chest", At({0, 370}, Vec2(330))).Object().AddComponent<Pulse>();
    // The free prize is holder 0 and the bonuses follow, so code that goes by index depends on
    // this order. With wells 268 wide, a step of 288 leaves a gap of 20.
    chest.holders = {BuildPrize(dialog, -288, "FREE", Palette::Green),
                     BuildPrize(dialog, 0, "BONUS", Palette::Purple),
                     BuildPrize(dialog, 288, "BONUS", Palette::Purple)};
    chest.adButton = AddAdButton(dialog, "ChestAllButton", "GET ALL", At({0, -312}, {620, 176}));
    chest.freeButton =
        AddTextButton(dialog, "ChestOneButton", "GET ONE", Palette::Green, At({0, -494}, {460, 168}));
}

/// A well with a heart of that size. Returns the text on the heart.
Text& BuildHeart(SceneObject& dialog, float x, float size, bool shining) {
    SceneObject& well = AddPlate(dialog, At({x, 40}, {400, 400})).Object();
    // Added before the heart to lie behind it. At 420 the rays reach 10 past the well on each
    // side.
    if (shining) AddBurst(well, At({}, Vec2(420)), Color::White());
    SceneObject& heart = AddIcon(well, "icons/heart", At({}, Vec2(size))).Object();
    if (shining) heart.AddComponent<Pulse>();
    // As wide as the heart is inside its outline, a little above the middle where it is widest.
    return AddLabel(heart, {}, size * 0.24f, At({0, size * 0.05f}, {size * 0.56f, size * 0.4f}));
}

void BuildHeartPanel(SceneObject& panels) {
    auto& heart = AddGroup(panels, "HeartPanel").AddComponent<HeartRegenPanel>();
    SceneObject& dialog = BuildFrame(heart, "HEALING", Palette::Red, {940, 900}, 0);
    AddNote(dialog, "Repair your base", 54, At({0, 300}, {780, 70}));
    heart.standardRegenText = BuildHeart(dialog, -214, 240, false);
    heart.getFullRegenText = BuildHeart(dialog, 214, 330, true);
    heart.freeButton =
        AddTextButton(dialog, "HeartFreeButton", {}, Palette::Green, At({-214, -286}, {400, 176}));
    // The button is made with an empty label, which is fetched back here so that the panel can
    // write the amount on it.
    heart.getStandardRegenText = heart.freeButton->GetComponentInChildren<Text>();
    heart.adButton = AddAdButton(dialog, "HeartFullButton", "FULL", At({214, -286}, {400, 176}));
}

}  // namespace

void BuildPickupPanels(SceneObject& panels) {
    BuildChestPanel(panels);
    BuildHeartPanel(panels);
}
