/*
 * Finds the buttons that a tap would press now, by casting a ray at the middle of each.
 */
#include "players/Buttons.h"

#include "platform/input/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

Vec2 MiddleOf(const Button& button) {
    return ScreenCenterOf(*button.GetComponent<RectTransform>());
}

bool IsWithinReach(const Button& button) {
    if (!button.IsRunning() || !button.interactable) return false;
    const Vec2 middle = MiddleOf(button);
    if (!Rect{{}, Screen::Size()}.Contains(middle)) return false;
    const auto hits = EventSystem::Current().RaycastAll(middle);
    // The front hit may be a part inside the button, such as a label, so the Button it belongs to
    // is compared. Anything else in front counts as cover.
    return !hits.empty() && hits.front()->GetComponentInParent<Button>() == &button;
}

std::vector<Ref<Button>> ButtonsWithinReach() {
    auto buttons = Scene::FindAll<Button>();
    std::erase_if(buttons, [](const auto& button) { return !IsWithinReach(*button); });
    return buttons;
}
