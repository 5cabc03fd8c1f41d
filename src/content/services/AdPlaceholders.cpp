#include "content/services/AdPlaceholders.h"

#include "content/ui/kit/Motions.h"
#include "content/ui/kit/Widgets.h"
#include "platform/services/AdNetwork.h"

using namespace Ui;

namespace {

/// Shows what the advertising service is serving.
class AdPlaceholderView final : public GameComponent {
public:
    void OnUpdate() override {
        const AdNetwork& ads = AdNetwork::Current();
        banner->SetActive(ads.IsBannerShown());
        card->SetActive(ads.Showing().has_value());
        interstitialPart->SetActive(ads.Showing() == AdFormat::Interstitial);
        rewardedPart->SetActive(ads.Showing() == AdFormat::Rewarded);
        progress->SetFillAmount(ads.SecondsShown() / AdNetwork::RewardedSeconds);
    }

    Ref<SceneObject> banner;
    Ref<SceneObject> card;
    Ref<SceneObject> interstitialPart;
    Ref<SceneObject> rewardedPart;
    Ref<Image> progress;
};

/// Makes an area take taps without looking pressed, or sounding: the game's sound holds while another app's
/// screen is up, and a click of ours would be heard over it.
Button& MakeQuietButton(Image& face, std::string name) {
    face.Object().name = std::move(name);
    Button& button = MakeButton(face);
    button.pressedScale = 1;
    button.pressedTint = Color::White();
    Silence(button);
    return button;
}

void Dismiss() {
    AdNetwork::Current().Dismiss();
}

SceneObject& BuildBanner(SceneObject& area) {
    Image& strip = AddImage(area, "", Stretch(), Palette::Ink.WithAlpha(0.82f));
    MakeQuietButton(strip, "AdBanner").onClick.Attach([] { AdNetwork::Current().ClickBanner(); });
    AddLabel(strip.Object(), "Advertisement placeholder", 34, Stretch(), Palette::Grey.WithAlpha(0.55f))
        .outlineColor = Color::Clear();
    return strip.Object();
}

void BuildCard(SceneObject& root, AdPlaceholderView& view) {
    SceneObject& card = AddGroup(root, "AdCard");
    // Another app's screen, which makes none of the game's panel sounds.
    AddShade(card).color = Palette::Ink;
    SceneObject& dialog = AddDialog(card, "ADVERTISEMENT", Palette::Purple, {880, 1100});
    AddBurst(dialog, At({0, 170}, Vec2(520)), Palette::Purple);
    AddIcon(dialog, "icons/ad", At({0, 170}, Vec2(280)));
    AddNote(dialog, "This is a placeholder.", 56, At({0, -130}, {780, 80}));

    SceneObject& rewarded = AddGroup(card, "Rewarded");
    view.progress = AddBar(rewarded, At({0, -340}, {660, 72}), Palette::Gold);
    // Far from the buttons that open the card, so that a double tap does not throw the reward away.
    Button& skip = AddTextButton(rewarded, "AdSkipButton", "SKIP", Palette::Grey,
                                 At(Anchor::TopRight, {-190, -130}, {300, 168}));
    Silence(skip);  // As the others here.
    skip.onClick.Attach(Dismiss);

    Image& anywhere = AddImage(card, "", Stretch(), Color::Clear());
    MakeQuietButton(anywhere, "AdCloseButton").onClick.Attach(Dismiss);
    AddLabel(anywhere.Object(), "TAP TO CLOSE", 76, At({0, -350}, {700, 120}), Palette::Gold)
        .Object()
        .AddComponent<Pulse>();

    view.card = card;
    view.rewardedPart = rewarded;
    view.interstitialPart = anywhere.Object();
}

}  // namespace

void BuildAdPlaceholders(SceneObject& canvas, SceneObject& bannerArea) {
    SceneObject& root = AddGroup(canvas, "AdPlaceholders");
    auto& view = root.AddComponent<AdPlaceholderView>();
    view.banner = BuildBanner(bannerArea);
    BuildCard(root, view);
    view.OnUpdate();
}
