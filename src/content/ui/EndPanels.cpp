/*
 * Builds the two outcomes of a game under one GameEndPanel: a panel and a title ribbon for a win,
 * and the same for a loss. Both panels share BuildSummary for backdrop, emblem and counters, then
 * fill the rest of the card differently. All four parts start inactive and are handed to the
 * GameEndPanel, which has to show them.
 */
#include "content/ui/EndPanels.h"

#include "content/ui/kit/Motions.h"
#include "content/ui/kit/Widgets.h"
#include "content/ui/progress/ChapterReward.h"
#include "flow/panels/GameEndButtonController.h"
#include "flow/panels/GameEndPanel.h"

using namespace Ui;

namespace {

using ButtonType = GameEndButtonController::ButtonType;
using PanelType = GameEndPanel::PanelType;

constexpr float TitleY = 340;
constexpr float CountersHeight = 400;

/// The backdrop, and under the title a card with an emblem and the counters. Returns the card.
SceneObject& BuildSummary(GameEndPanel& end, PanelType type, std::string name, float height,
                          std::string emblem, Color glow) {
    SceneObject& panel = AddGroup(end.Object(), std::move(name));
    panel.SetActive(false);
    end.Panel(type) = panel;
    AddBackdrop(panel);
    AddBurst(panel, At({0, TitleY + 150}, Vec2(900)), glow);
    AddIcon(panel, std::move(emblem), At({0, TitleY + 236}, Vec2(340))).Object().AddComponent<PopIn>();

    SceneObject& card = AddDialog(panel, {}, {}, {840, height});
    // Pins the card's top edge to the title's middle whatever its height: at 700 the card's centre
    // is at -10 and its top at 340.
    card.GetComponent<RectTransform>()->SetAnchoredPosition({0, TitleY - height / 2});
    card.AddComponent<PopIn>();

    SceneObject& well = AddPlate(card, At(Anchor::Top, {0, -262}, {740, 260})).Object();
    AddIcon(well, "icons/skull", At({-280, 54}, Vec2(88)));
    AddIcon(well, "icons/coin", At({-280, -54}, Vec2(88)));
    Text& counters = AddNote(well, {}, 72, At({70, -12}, {560, 180}));
    // The wide line spacing sets two lines of text beside the two icons, which are 108 apart.
    counters.format = {.fontSize = 72, .alignment = TextAnchor::UpperLeft, .lineSpacing = 1.43f};
    // Appended in the order the panels are built, so the win panel's counters come first.
    end.killInfoTexts.emplace_back(counters);
    return card;
}

void BuildLeaveButton(SceneObject& card, ButtonType type, std::string name, std::string caption,
                      std::string icon) {
    Button& button = AddTextButton(card, std::move(name), std::move(caption), Palette::Green,
                                   At(Anchor::Bottom, {0, 160}, {540, 184}), std::move(icon));
    button.Object().AddComponent<GameEndButtonController>().type = type;
}

void BuildWinPanel(GameEndPanel& end) {
    // The card grows by exactly the room that the chapter reward needs.
    SceneObject& card = BuildSummary(end, PanelType::GameWin, "WinPanel",
                                     CountersHeight + ChapterRewardHeight, "icons/trophy", Palette::Gold);
    BuildChapterReward(card);
}

void BuildFailPanel(GameEndPanel& end) {
    SceneObject& card = BuildSummary(end, PanelType::GameFail, "FailPanel", 700, "icons/broken_heart",
                                     Palette::Red.WithAlpha(0.5f));
    BuildLeaveButton(card, ButtonType::RetryButton, "RetryButton", "RETRY", "icons/restart");
}

/// It appears alone over the field, and becomes the heading of the card that opens under it.
Transform& BuildTitle(SceneObject& root, std::string title, Color color) {
    // AddRibbon hands back a part inside the ribbon, so its parent is taken to hide and show the
    // whole.
    Transform& ribbon =
        *AddRibbon(root, std::move(title), color, At({0, TitleY}, {1000, 210})).GetTransform().Parent();
    ribbon.Object().SetActive(false);
    return ribbon;
}

}  // namespace

void BuildEndPanels(SceneObject& canvas) {
    SceneObject& root = AddGroup(canvas, "EndPanels");
    auto& end = root.AddComponent<GameEndPanel>();
    BuildWinPanel(end);
    BuildFailPanel(end);
    end.winText = BuildTitle(root, "VICTORY!", Palette::Blue);
    end.loseText = BuildTitle(root, "DEFEAT", Palette::Red);
}
