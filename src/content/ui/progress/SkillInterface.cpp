/*
 * Builds the chapter's skill UI in three groups supplied by the caller and links it through one
 * SkillPanelController on the slot column. The controller receives the loaded skills, the
 * experience bar and the slots in order. The level-up panel comes last because it needs the
 * controller and measures its title against the bar's rectangle. The backdrop, title and offers
 * start hidden, while the object that carries the panel component stays active.
 */
#include "content/ui/progress/SkillInterface.h"

#include "content/ui/kit/Motions.h"
#include "content/ui/kit/Widgets.h"
#include "skills/levelup/ExperienceController.h"
#include "skills/levelup/ExperienceLevelText.h"
#include "skills/levelup/SkillBoxButton.h"
#include "skills/levelup/SkillBoxPanel.h"
#include "skills/levelup/SkillPanelController.h"
#include "skills/slots/SkillBar.h"

using namespace Ui;

namespace {

constexpr int SlotCount = 5;
constexpr float SlotSize = 124;
// From centre to centre, so slots of 124 stand 20 apart, and five of them take 4 * 144 + 124 = 700
// of the column.
constexpr float SlotPitch = 144;
constexpr int BoxCount = 3;
// From centre to centre: the cards lie at 130, -174 and -478, and their height of 264 leaves 40
// between them.
constexpr float BoxPitch = 304;

ExperienceController& BuildExperienceBar(SceneObject& area) {
    auto& experience = area.AddComponent<ExperienceController>();
    Image& fill = AddBar(area, Stretch({60, 0}, {60, 0}), Palette::Cyan);
    // Empty at first, to agree with the starting text LVL1 below.
    fill.SetFillAmount(0);
    experience.experienceLevelFillImage = fill;
    SceneObject& tag = AddFrame(area, At(Anchor::Left, {62, 0}, {150, 56}), Palette::Blue).Object();
    experience.experienceLevelText = AddLabel(tag, "LVL1", 36, Stretch({16, 6}));
    return experience;
}

SkillBar& BuildSlot(SceneObject& column, int index) {
    // Half a slot down from the column's top, so that the first slot's edge meets it. Slot 2 is
    // centred at -62 - 288 = -350.
    const Box box =
        At(Anchor::Top, {0, -SlotSize / 2 - SlotPitch * static_cast<float>(index)}, Vec2(SlotSize));
    SceneObject& icon = AddImage(column, "skills/empty_slot", box).Object();
    icon.name = "SkillSlot" + std::to_string(index);
    auto& slot = icon.AddComponent<SkillBar>();

    slot.coolDownImage = AddImage(icon, "skills/slot_cover", Stretch(), Palette::Ink.WithAlpha(0.6f));
    slot.coolDownImage->fillMethod = FillMethod::Radial;
    // The cover lies over the whole icon, so it has to start disabled or an unused slot would look
    // dimmed.
    slot.coolDownImage->SetEnabled(false);

    SceneObject& badge = AddGroup(icon, "LevelBadge", At(Anchor::BottomRight, {-14, 14}, Vec2(60)));
    AddImage(badge, "ui/circle", Stretch(), Palette::Ink);
    // Inset by 5 over the dark circle, which leaves a dark rim of that width.
    AddImage(badge, "ui/circle", Stretch(Vec2(5)), Palette::Blue);
    slot.skillLevelText = AddLabel(badge, {}, 44, Stretch(Vec2(5)));
    badge.SetActive(false);
    return slot;
}

/// A tag on the card's upper edge: the level of a new skill, or the step an owned one takes.
void BuildLevelTag(SkillBoxButton& box) {
    // Both tags share this place and would cover each other if they were shown together.
    const Box place = At(Anchor::TopRight, {-140, -8}, {210, 76});
    box.notPurchasedSkillLevel =
        AddLabel(AddFrame(box.Object(), place, Palette::Blue).Object(), {}, 46, Stretch({16, 8}));

    SceneObject& step = AddFrame(box.Object(), place).Object();
    // For an owned skill the whole frame is recorded, so the two numbers and the arrow can be
    // shown or hidden at once.
    box.upgradedSkillLevelInfo = step;
    box.currentLevelTextPro = AddLabel(step, {}, 50, At({-56, 0}, {64, 60}));
    AddIcon(step, "icons/arrow_right", At({}, Vec2(46)));
    box.upgradedLevelTextPro = AddLabel(step, {}, 50, At({56, 0}, {64, 60}), Palette::Green);
}

SkillBoxButton& BuildBox(SceneObject& panel, int index) {
    Image& card = AddCard(panel, At({0, 130 - BoxPitch * static_cast<float>(index)}, {920, 264}));
    SceneObject& object = card.Object();
    object.name = "SkillBox" + std::to_string(index);
    auto& box = object.AddComponent<SkillBoxButton>();
    // The card itself is the button, so a tap anywhere on the offer counts.
    box.skillBoxButton = MakeButton(card);
    box.skillBoxImage = AddIcon(object, {}, At(Anchor::Left, {132, 7}, Vec2(200)));
    // The name and the description start at the same left edge, 200 left of the card's middle: 20
    // - 440 / 2 and 110 - 620 / 2. A change of either width needs a matching shift of its x.
    box.skillNameText = AddLabel(object, {}, 62, At({20, 62}, {440, 76}), Palette::Gold);
    box.skillNameText->format.alignment = TextAnchor::MiddleLeft;
    box.skillBoxInfoText = AddNote(object, {}, 46, At({110, -38}, {620, 116}));
    box.skillBoxInfoText->format.alignment = TextAnchor::MiddleLeft;
    BuildLevelTag(box);
    return box;
}

/// Between the experience bar, which it must leave readable, and the offers, whose heading is this far above
/// the screen's middle. On a short screen the band is barely the title's height, and its rays shrink to fit.
SceneObject& BuildTitle(SceneObject& root, const RectTransform& experienceBar) {
    constexpr float OffersTop = 400;
    constexpr float Gap = 14;
    // Expects the bar to be anchored to the screen's top with its pivot in the middle. A bar at
    // -100 that is 60 high ends 130 down, so with the gap the band starts at 144.
    const float barBottom = -(experienceBar.AnchoredPosition().y - experienceBar.SizeDelta().y / 2) + Gap;
    // Anchored from the screen's middle to its top, then trimmed by 400 below and barBottom above.
    // With barBottom at 144 the height changes by -544 and the centre moves up by 128, so a screen
    // 1920 high leaves a band of 416.
    const Box band{
        {0.5f, 0.5f}, {0.5f, 1}, {0, (OffersTop - barBottom) / 2}, {900, -(OffersTop + barBottom)}};
    SceneObject& title = AddGroup(root, "Title", band);
    title.SetActive(false);
    title.AddComponent<PopIn>();
    Image& burst = AddBurst(title, {{0.5f, 0}, {0.5f, 1}, {}, {820, 0}}, Palette::Cyan.WithAlpha(0.7f));
    // The rays are stretched to the band's height, so without this a short band would squash them.
    burst.preserveAspect = true;

    // The ribbon's top and the number's foot are this far either side of the middle of the band.
    SceneObject& content = AddGroup(title, "Content", At({0, -30}, {900, 400}));
    AddRibbon(content, {}, Palette::Blue, At({0, 116}, {820, 190}));
    // The side mirrors both the position and the tilt: the left star is at -190 turned by 14, the
    // right one at 190 turned by -14.
    for (const float side : {-1.f, 1.f}) {
        Transform& star = AddIcon(content, "icons/star", At({side * 190, -70}, Vec2(112))).GetTransform();
        star.SetLocalEulerAngles({0, 0, side * -14});
    }
    // One label spans the ribbon and the space between the stars, so the line spacing decides
    // where a second line falls.
    Text& text = AddLabel(content, {}, 96, At({0, 10}, {700, 380}));
    text.format.lineSpacing = 1.25f;
    text.Object().AddComponent<ExperienceLevelText>();
    return title;
}

void BuildLevelUpPanel(SceneObject& panels, SkillPanelController& controller,
                       const RectTransform& experienceBar) {
    SceneObject& root = AddGroup(panels, "LevelUpPanel");
    auto& panel = root.AddComponent<SkillBoxPanel>();
    panel.skillPanelController = controller;
    panel.panelBG = AddBackdrop(root).Object();
    panel.panelTextGO = BuildTitle(root, experienceBar);
    panel.panel = AddGroup(root, "Offers");
    AddLabel(*panel.panel, "Choose a skill", 58, At({0, 356}, {700, 80}));
    for (int i = 0; i < BoxCount; ++i) {
        SkillBoxButton& box = BuildBox(*panel.panel, i);
        // Linked both ways: the box knows its panel, and the panel lists its boxes from the top
        // down.
        box.skillBoxPanel = panel;
        panel.skillBoxButtons.emplace_back(box);
    }

    // The title was already hidden when it was built.
    panel.panelBG->SetActive(false);
    panel.panel->SetActive(false);
}

}  // namespace

void BuildSkillInterface(SceneObject& experienceArea, SceneObject& slotColumn, SceneObject& panels) {
    auto& controller = slotColumn.AddComponent<SkillPanelController>();
    // Loaded here, before any slot or offer is built.
    controller.defaultSkillDatas = SkillScriptable::LoadAll();
    controller.experienceController = BuildExperienceBar(experienceArea);
    for (int i = 0; i < SlotCount; ++i) controller.skillBars.emplace_back(BuildSlot(slotColumn, i));
    // The area must have a RectTransform, since the result is dereferenced unchecked.
    BuildLevelUpPanel(panels, controller, *experienceArea.GetComponent<RectTransform>());
}
