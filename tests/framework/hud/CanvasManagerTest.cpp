/*
 * Checks where the interface puts its toast, its banner area and its elements on screens of
 * different sizes. The toast test steps through time and reads the position between steps. The
 * layout test records positions and sizes by path after a launch at a given size, then compares
 * them with those reached by resizing a running game.
 */
#include <map>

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
    // With the scale at 0, game time stands still, so the toast can move and vanish only if it
    // runs on unscaled time.
    Time::SetScale(0);
    const auto canvas = CanvasManager::Instance();
    const auto toast = canvas->toastMessageGO->GetComponent<RectTransform>();
    const auto button = Scene::FindObject("IncomeCard")->GetComponent<RectTransform>();
    canvas->ToastMessage("first");
    RunSeconds(0.7f);
    EXPECT_NEAR(toast->AnchoredPosition().y, canvas->defaultToastPos.y + 200, 0.1f);

    // The second toast must take its height from the button but keep its own x, so x is noted
    // before the call.
    const float toastX = toast->AnchoredPosition().x;
    canvas->ToastMessage("second", button);
    EXPECT_EQ(toast->AnchoredPosition(), Vec2(toastX, button->AnchoredPosition().y));
    RunSeconds(0.6f);
    EXPECT_NEAR(toast->AnchoredPosition().y, button->AnchoredPosition().y + 200, 0.1f);
    // Now 0.9 s into the second toast and 1.6 s after the first. A hide left over from the first
    // would have struck by now, since a toast is gone 1.1 s after it starts.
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
        // Size and density come first because the two calls below work from the current screen.
        Screen::SetSize(device.width, device.height);
        Screen::SetDpi(device.dpi);
        CanvasManager::Instance()->BannerArea();
        setter->SetSize();
        EXPECT_EQ(CanvasManager::Instance()->bannerArea->SizeDelta().y, device.bannerHeight);
        EXPECT_NEAR(setter->GetComponent<RectTransform>()->AnchoredPosition().y, device.position.y, 0.01f);
    }
}

/// Where every element of the interface is placed, by its path.
std::map<std::string, Vec4> Layout() {
    std::map<std::string, Vec4> layout;
    for (const auto& rect : Scene::FindAll<RectTransform>()) {
        std::string path;
        // Walks from the element up to the root and puts each name in front, so the path reads
        // from the root down.
        for (const Transform* node = &rect->GetTransform(); node; node = node->Parent())
            path = node->Object().name + "/" + path;
        layout[path + std::to_string(layout.count(path))] = {rect->AnchoredPosition(), rect->SizeDelta()};
    }
    return layout;
}

/// The paths placed differently.
std::vector<std::string> Differences(const std::map<std::string, Vec4>& one,
                                     const std::map<std::string, Vec4>& other) {
    std::vector<std::string> paths;
    // Walks the first map, so a path missing from the second counts as different; the fresh layout
    // is therefore passed first.
    for (const auto& [path, place] : one) {
        const auto found = other.find(path);
        // The distance spans all four components, so a changed size counts as much as a changed
        // position.
        if (found == other.end() || glm::distance(found->second, place) > 0.01f) paths.push_back(path);
    }
    return paths;
}

TEST_F(CanvasManagerTest, AResizeLaysTheInterfaceOutAsALaunchAtThatSizeWould) {
    RemoteConfig::Set("banner_toggle", true);
    const auto launchAt = [this](Vec2 size) {
        RestartEngine();
        // The size must be set before Launch, so that the interface is built for it from the
        // start.
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Launch();
        CanvasManager::Instance()->BannerArea();
        RunFrames(2);
    };
    for (const Vec2& size : {Vec2(750, 1000), Vec2(1000, 700), Vec2(1536, 2048), Vec2(750, 1334)}) {
        launchAt(size);
        const auto fresh = Layout();

        // Launches at a size that is not in the list, so the next call is a real change of size in
        // a running game.
        launchAt({540, 1170});
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        RunFrames(2);
        EXPECT_THAT(Differences(fresh, Layout()), testing::IsEmpty()) << size.x << "x" << size.y;
    }
}

TEST_F(CanvasManagerTest, BannersSwitchedOffHideTheArea) {
    RemoteConfig::Set("banner_toggle", false);
    Launch();
    const auto canvas = CanvasManager::Instance();
    // Shown by hand first, so that a hidden area afterwards can only be the work of BannerArea.
    canvas->bannerArea->Object().SetActive(true);
    canvas->BannerArea();
    EXPECT_FALSE(canvas->bannerArea->Object().IsActive());
}

}  // namespace
