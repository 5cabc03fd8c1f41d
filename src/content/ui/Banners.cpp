/*
 * Creates two banners, each with a controller that shows it and a BannerHold on the same object as
 * its picture or text. The giant one belongs to the given canvas, the wave's to a world canvas of
 * its own.
 */
#include "content/ui/Banners.h"

#include "content/ui/kit/Widgets.h"
#include "flow/panels/BannerHold.h"
#include "flow/panels/LevelInfoController.h"
#include "flow/panels/WaveInfoPanelController.h"

using namespace Ui;

namespace {

constexpr Vec3 WaveBannerPosition{0, 5, 8};
constexpr Vec3 WaveBannerAngles{46, 0, 0};  ///< Square to the game camera.
// Brings the text's box of 6400 by 3000 to about 7 by 3.3 world units.
constexpr float WaveBannerScale = 0.0011f;

void BuildGiantBanner(SceneObject& canvas) {
    Image& banner = AddImage(canvas, {}, At({0.5f, 0.62f}, {}, {}));
    banner.Object().name = "GiantBanner";
    // Hides just the picture; the object stays active for its controller.
    banner.SetEnabled(false);
    banner.Object().AddComponent<BannerHold>().banner = banner;
    auto& controller = banner.Object().AddComponent<LevelInfoController>();
    controller.levelInfoImage = banner;
    controller.levelInfoSprites = {{}, {"ui/giant_banner"}};
}

void BuildWaveBanner() {
    SceneObject& root = SceneObject::Create("WaveBanner");
    SceneObject& canvas = AddWorldCanvas(root, "WaveCanvas", WaveBannerPosition, WaveBannerScale);
    canvas.GetTransform().SetLocalEulerAngles(WaveBannerAngles);
    // The text's own markup sets its second line at 800.
    Text& text = AddLabel(canvas, {}, 1400, At({}, {6400, 3000}), Palette::Gold);
    text.format.lineSpacing = 1.1f;
    text.Object().AddComponent<BannerHold>().banner = text;
    text.Object().SetActive(false);
    // On the root, which stays active while the text's object is not.
    root.AddComponent<WaveInfoPanelController>().waveInfoText = text;
}

}  // namespace

void BuildBanners(SceneObject& canvas) {
    BuildGiantBanner(canvas);
    BuildWaveBanner();
}
