/*
 * Lays out what stays on screen during play and hands the pieces to those who drive them. BuildHud
 * makes the money counter first, because its coin is where the money flies and its parent is the
 * manager's money area. The experience area comes next, since the flights need it as the orbs'
 * goal. The toast and the orb's template are set up by calls of their own.
 */
#include "content/ui/Hud.h"

#include "content/ui/kit/Widgets.h"
#include "flow/money/MoneyFlyManager.h"
#include "flow/money/MoneyUIController.h"
#include "flow/panels/ChapterUIController.h"
#include "framework/hud/CanvasManager.h"

using namespace Ui;

namespace {

constexpr char ExperienceOrb[] = "ExperienceOrb";
constexpr float TopRowY = -68;  ///< Any lower, and the experience bar hides the gates on a 16:9 phone.

void BuildChapterHeader(SceneObject& hud) {
    SceneObject& header = AddGroup(hud, "ChapterHeader", At(Anchor::Top, {-20, TopRowY}, {440, 110}));
    auto& chapter = header.AddComponent<ChapterUIController>();
    chapter.chapterNameText = AddLabel(header, {}, 48, At({-14, 30}, {400, 54}));
    chapter.chapterFillImage = AddBar(header, At({-14, -24}, {400, 52}), Palette::Gold);
    // Added after the bar and at nearly the same place, so that the level is written over it.
    chapter.chapterLevelText = AddLabel(header, {}, 38, At({-14, -22}, {200, 46}));
    AddIcon(header, "icons/skull", At({180, -20}, Vec2(70)));
}

void BuildFlights(SceneObject& hud, Transform& coin, SceneObject& experienceArea) {
    auto& flights = AddGroup(hud, "MoneyFlights").AddComponent<MoneyFlyManager>();
    // A reference by name, which RegisterExperienceOrb has to have registered before an orb is
    // made.
    flights.experienceOrb = {ExperienceOrb};
    flights.moneyDestinationPoint = coin;
    flights.expDestinationPoint =
        AddGroup(experienceArea, "OrbDestination", At(Anchor::Left, {}, {})).GetTransform();
    // Empty groups that serve as points, measured from the middle of the top edge.
    for (const Vec2& middle : {Vec2(-400, -620), Vec2(-220, -520), Vec2(60, -480), Vec2(260, -560)}) {
        flights.moneyDestinationPointMiddles.emplace_back(
            AddGroup(flights.Object(), "OrbWaypoint", At(Anchor::Top, middle, {})).GetTransform());
    }
}

/// Only keeps the room: the advertising service draws the banner.
RectTransform& BuildBannerArea(SceneObject& hud) {
    // Anchored to both lower corners, so its width follows the screen's.
    RectTransform& area = Place(hud.AddChild("BannerArea"), {Anchor::BottomLeft, Anchor::BottomRight});
    area.SetPivot(Anchor::Bottom);
    area.Object().SetActive(false);
    return area;
}

}  // namespace

Hud BuildHud(SceneObject& canvas, CanvasManager& manager) {
    SceneObject& hud = AddGroup(canvas, "Hud");
    Button& settings = AddIconButton(hud, "SettingsButton", "icons/gear", Palette::Blue,
                                     At(Anchor::TopLeft, {84, TopRowY - 6}, Vec2(116)));
    BuildChapterHeader(hud);
    Transform& coin = BuildMoneyCounter(hud);
    manager.moneyArea = coin.Parent()->Object();
    constexpr Vec2 ExperienceBarSize{740, 36};
    // Half the bar's height is added back, so that its lower edge, not its middle, is HudDepth
    // below the top.
    SceneObject& experienceArea = AddGroup(
        hud, "ExperienceArea", At(Anchor::Top, {0, ExperienceBarSize.y / 2 - HudDepth}, ExperienceBarSize));
    BuildFlights(hud, coin, experienceArea);
    manager.bannerArea = BuildBannerArea(hud);
    return {settings, experienceArea};
}

Transform& BuildMoneyCounter(SceneObject& parent) {
    SceneObject& counter = AddFrame(parent, At(Anchor::TopRight, {-144, TopRowY}, {240, 84})).Object();
    counter.name = "MoneyCounter";
    AddLabel(counter, {}, 54, Stretch({42, 12}, {20, 1}));
    Transform& coin = AddIcon(counter, "icons/coin", At(Anchor::Left, {4, 0}, Vec2(104))).GetTransform();
    counter.AddComponent<MoneyUIController>().moneyPoint = coin;
    return coin;
}

Box SkillSlotsBox() {
    // Spans x 16 to 148 and y -220 to -1180 from the top left corner, which leaves it clear of the
    // settings button, whose lower edge is at -132.
    return At(Anchor::TopLeft, {82, -700}, {132, 960});
}

void BuildToast(SceneObject& canvas, CanvasManager& manager) {
    SceneObject& toast = AddFrame(canvas, At({}, {640, 116})).Object();
    toast.name = "Toast";
    // Hidden from the start; the manager gets both the object to show and the label to fill.
    toast.SetActive(false);
    manager.toastMessageGO = toast;
    manager.toastMessageText = AddLabel(toast, {}, 58, Stretch({30, 10}));
}

void RegisterExperienceOrb() {
    Templates::Register(ExperienceOrb, [](SceneObject& orb) {
        orb.layer = Layers::Ui;
        Place(orb, At({}, Vec2(24)));  // It flies at three times this size.
        AddIcon(orb, "icons/orb", Stretch());
    });
}
