/*
 * Runs a banner through a chain of tweens in which each stage starts the next when it completes:
 * grow, throb, fade. All carry the banner as their id, so `Play` can stop whichever stage is
 * running before it starts over.
 */
#include "flow/panels/Banners.h"

#include "framework/audio/GameSound.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTween.h"

namespace {

constexpr float Swell = 1.15f;
constexpr float GrowSeconds = 0.35f;
constexpr float ThrobSeconds = 0.25f;
constexpr int Throbs = 6;
constexpr float FadeSeconds = 1;

void FadeOut(const Ref<Graphic>& banner) {
    UiTween::Fade(banner, 0, FadeSeconds).Eased(Ease::Linear).Unscaled().Id(banner);
}

void Throb(const Ref<Graphic>& banner, Vec3 restScale) {
    // Six yoyo legs of 0.25 seconds swing between 1.15 and 1 times `restScale`, ending at the
    // swollen size after 1.5 seconds.
    Tween::Scale(banner->GetTransform(), restScale, ThrobSeconds)
        .Eased(Ease::InOutQuad)
        .Loops(Throbs, LoopType::Yoyo)
        .Unscaled()
        .Id(banner)
        .OnComplete([banner] { FadeOut(banner); });
}

}  // namespace

void Banners::Play(Graphic& banner, Vec3 restScale, AudioType sound) {
    Tween::Kill(banner);
    GameSound::Play(sound);
    // An earlier fade may have left the banner transparent.
    banner.color.a = 1;
    Tween::Scale(banner.GetTransform(), restScale * Swell, GrowSeconds)
        .From(0)
        .Eased(Ease::Linear)
        .Unscaled()
        .Id(banner)
        .OnComplete([shown = Ref<Graphic>(banner), restScale] { Throb(shown, restScale); });
}
