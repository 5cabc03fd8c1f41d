/*
 * Places an interface element at one of three preset positions, chosen by device class, and
 * repeats this when the screen size changes. SetSize records the size counter and the height
 * override; enabling and each frame compare that counter and call it again.
 */
#include "framework/hud/UISizeSetter.h"

#include "framework/game/GameManager.h"
#include "framework/managers/SystemControlManager.h"
#include "platform/input/Screen.h"
#include "platform/ui/RectTransform.h"

void UISizeSetter::OnCreate() {
    if (setOnAwake) SetSize();
}

void UISizeSetter::OnEnable() {
    FollowScreen();
}

void UISizeSetter::OnUpdate() {
    FollowScreen();
}

void UISizeSetter::FollowScreen() {
    // Unset until the first SetSize, so with `setOnAwake` off the element stays put until someone
    // places it. Passing the stored height keeps the caller's override through a resize.
    if (placedFor && *placedFor != Screen::SizeChanges()) SetSize(placedAtY);
}

void UISizeSetter::SetSize(std::optional<float> adPosY) {
    placedFor = Screen::SizeChanges();
    placedAtY = adPosY;
    const auto place = [&](Vec2 position, Vec3 scale) {
        GetComponent<RectTransform>()->SetAnchoredPosition({position.x, adPosY.value_or(position.y)});
        if (setScale) GetTransform().SetLocalScale(scale);
    };

    const SystemControlManager& device = GameManager::Instance().SystemControlManager();
    if (device.CheckIsIpad()) {
        place(iPadPos, iPadScale);
    } else if (device.CheckAboveIphone8()) {
        place(highPhonePos, highPhoneScale);
    } else {
        place(lowPhonePos, lowPhoneScale);
    }
}
