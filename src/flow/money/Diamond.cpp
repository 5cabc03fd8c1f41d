/*
 * Lifts a gem onto the interface and runs three tweens on it at once: shrinking, spinning and
 * flying to the money counter. The end of the flight pays the money, plays the burst and the
 * sound, and destroys the gem.
 */
#include "flow/money/Diamond.h"

#include "flow/money/Earnings.h"
#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float StartScale = 150;
constexpr float EndScale = 100;
constexpr float FlightSeconds = 1;
constexpr Vec3 StartAngles{90, 0, 0};
constexpr Vec3 SpinAngles{20, 360, 20};
constexpr int Spins = 2;
constexpr float BurstSeconds = 0.5f;

}  // namespace

void Diamond::DiamondFly(int changeMoney) {
    Transform& gem = GetTransform();
    Earnings::LiftOntoInterface(gem, StartScale);
    gem.SetEulerAngles(StartAngles);

    Tween::Scale(gem, EndScale, FlightSeconds);
    // Two loops of half a second each fill the one-second flight.
    Tween::LocalRotate(gem, SpinAngles, FlightSeconds / Spins, RotateMode::LocalAxisAdd)
        .Eased(Ease::Linear)
        .Loops(Spins);
    // `MoneyPoint` is assigned in `MoneyUIController::OnCreate`, so the counter must exist before
    // a gem flies.
    Tween::Move(gem, ActionManager::MoneyPoint()->Position(), FlightSeconds)
        .Eased(Ease::Linear)
        .OnComplete([this, changeMoney] {
            Earnings::Credit(changeMoney);
            Earnings::PlayBurst(GetTransform().Position(), BurstSeconds);
            GameSound::Play(AudioType::Diamond);
            Destroy(Object());
        });
}
