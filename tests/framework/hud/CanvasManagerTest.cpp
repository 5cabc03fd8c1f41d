#include "framework/hud/CanvasManager.h"
#include "framework/hud/UISizeSetter.h"
#include "platform/input/Screen.h"
#include "platform/services/RemoteConfig.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace {

using CanvasManagerTest = GameTest;

TEST_F(CanvasManagerTest, ASecondToastStartsOverAtItsButtonEvenWhilePaused) {
    Launch();
    Time::SetScale(0);
    const auto canvas = CanvasManager::Instance();
    const auto toast = canvas->toastMessageGO->GetComponent<RectTransform>();
    const auto button = Scene::FindObject("IncomeCard")->GetComponent<RectTransform>();
    canvas->ToastMessage("first");
    RunSeconds(0.7f);
    EXPECT_NEAR(toast->AnchoredPosition().y, canvas->defaultToastPos.y + 200, 0.1f);

    const float toastX = toast->AnchoredPosition().x;
    canvas->ToastMessage("second", button);
    EXPECT_EQ(toast->AnchoredPosition(), Vec2(toastX, button->AnchoredPosition().y));
    RunSeconds(0.6f);
    EXPECT_NEAR(toast->AnchoredPosition().y, button->AnchoredPosition().y + 200, 0.1f);
    RunSeconds(0.3f);
    EXPECT_TRUE(canvas->toastMessageGO->IsActive());
    EXPECT_EQ(canvas->toastMessageText->text, "second");
    RunSeconds(0.2f);
    EXPECT_FALSE(canvas->toastMessageGO->IsActive());
}

TEST_F(CanvasManagerTest, BannerAreaAndPlacementFollowTheClassOfDevice) {
    RemoteConfig::Set("banner_toggle", true);
    Launch();
    const auto setter = Scene::FindFirst<UISizeSetter>();
    const struct {
        int width, height;
        float dpi, bannerHeight;
        Vec2 position;
    } devices[] = {{750, 1334, 326, 150, setter->lowPhonePos},
                   {1125, 2436, 458, 160, setter->highPhonePos},
                   {1536, 2048, 264, 66.5f, setter->iPadPos}};
    for (const auto& device : devices) {
        Screen::SetSize(device.width, device.height);
        Screen::SetDpi(device.dpi);
        CanvasManager::Instance()->BannerArea();
        setter->SetSize();
        EXPECT_EQ(CanvasManager::Instance()->bannerArea->SizeDelta().y, device.bannerHeight);
        EXPECT_NEAR(setter->GetComponent<RectTransform>()->AnchoredPosition().y, device.position.y, 0.01f);
    }
}

TEST_F(CanvasManagerTest, BannersSwitchedOffHideTheArea) {
    RemoteConfig::Set("banner_toggle", false);
    Launch();
    const auto canvas = CanvasManager::Instance();
    canvas->bannerArea->Object().SetActive(true);
    canvas->BannerArea();
    EXPECT_FALSE(canvas->bannerArea->Object().IsActive());
}

}  // namespace
