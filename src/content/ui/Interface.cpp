#include "content/ui/Interface.h"

#include "content/services/AdPlaceholders.h"
#include "content/ui/Banners.h"
#include "content/ui/EndPanels.h"
#include "content/ui/Hud.h"
#include "content/ui/ReviveOffer.h"
#include "content/ui/SettingsPanel.h"
#include "content/ui/StartScreen.h"
#include "content/ui/UpgradeCards.h"
#include "content/ui/kit/Layout.h"
#include "content/ui/progress/ChapterReward.h"
#include "content/ui/progress/PickupPanels.h"
#include "content/ui/progress/SkillInterface.h"
#include "framework/hud/CanvasManager.h"
#include "framework/scene/ObjectManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace {

/// Far from the field, so that nothing flying over the interface meets anything in it.
constexpr Vec3 CameraPosition{0, 100, 0};
/// About 100 canvas units to a world unit on a tall phone.
constexpr float CameraSize = 11.7f;

Camera& BuildCamera() {
    SceneObject& object = SceneObject::Create("Interface Camera");
    object.GetTransform().SetPosition(CameraPosition);
    auto& camera = object.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = CameraSize;
    camera.background = Camera::Background::Keep;
    camera.cullingMask = Layers::Mask(Layers::Ui);
    camera.depth = 1;
    ObjectManager::Instance()->OrthoCamera = camera;
    return camera;
}

SceneObject& BuildCanvas(Camera& camera) {
    SceneObject& object = SceneObject::Create("Canvas");
    object.layer = Layers::Ui;
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.camera = camera;
    canvas.FitToScreen();
    return object;
}

}  // namespace

void RegisterInterface() {
    RegisterExperienceOrb();
    RegisterRewardCoin();
}

void BuildInterface() {
    SceneObject& canvas = BuildCanvas(BuildCamera());
    auto& manager = canvas.AddComponent<CanvasManager>();

    // From back to front, which is also the order in which the components start.
    BuildStartScreen(canvas);
    const Hud hud = BuildHud(canvas, manager);
    SceneObject& skillSlots = Ui::AddGroup(canvas, "SkillSlots", SkillSlotsBox());
    BuildUpgradeCards(canvas);
    BuildBanners(canvas);

    // The panels that pause the game: each backdrop covers all of the above.
    SceneObject& rewardPanels = Ui::AddGroup(canvas, "RewardPanels");
    BuildSkillInterface(hud.experienceArea, skillSlots, rewardPanels);
    BuildPickupPanels(rewardPanels);
    BuildReviveOffer(canvas);
    BuildEndPanels(canvas);
    BuildSettingsPanel(canvas, hud.settingsButton);

    BuildToast(canvas, manager);
    BuildAdPlaceholders(canvas, manager.bannerArea->Object());
}
