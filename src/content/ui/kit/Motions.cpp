/*
 * Drives rotation and scale from real time, so the motions go on while game time stands still.
 */
#include "content/ui/kit/Motions.h"

#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace Ui {

void Spin::OnUpdate() {
    GetTransform().Rotate({0, 0, degreesPerSecond * Time::RealDeltaTime()});
}

void Pulse::OnUpdate() {
    const auto phase = static_cast<float>(std::fmod(Time::RealNow() / period, 1));
    // The scale is 1 at phase 0 and 1 + `growth` at phase 0.5: by default 1.05 after 0.55 seconds.
    GetTransform().SetLocalScale(Vec3(1 + growth * (0.5f - 0.5f * std::cos(2 * Pi * phase))));
}

void PopIn::OnEnable() {
    constexpr float StartScale = 0.7f;
    constexpr float Seconds = 0.25f;
    // Reopening within the 0.25 seconds would otherwise leave two tweens on one scale.
    Tween::Kill(*this);
    Tween::Scale(GetTransform(), 1, Seconds).From(StartScale).Eased(Ease::OutBack).Unscaled().Id(*this);
}

}  // namespace Ui
