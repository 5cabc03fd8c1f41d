#include "flow/money/MoneyFlyManager.h"

#include "flow/money/Earnings.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float BurstSeconds = 1;
constexpr float OrbScale = 3;
constexpr float OrbTurnDegrees = 55;
constexpr float ShortestFlightSeconds = 0.8f;
constexpr float LongestFlightSeconds = 0.9f;

}  // namespace

void MoneyFlyManager::MoneyFly(const Ref<Transform>& /*tr*/, int moneyCount, float /*moneyScaleFactor*/,
                               EventMessageType type, EventMessageType source) {
    if (moneyCount == 0) return;
    AnalyticsManager::Instance().TransactionEvent(type, moneyCount, Earnings::WholeMoney(moneyCount), source);
    Earnings::Credit(moneyCount);
    Earnings::PlayBurst(moneyDestinationPoint->Position(), BurstSeconds);
    GameSound::Play(AudioType::Coin);
}

void MoneyFlyManager::ExperienceFly(const Ref<Transform>& tr, float experienceCount, float moneyScaleFactor,
                                    bool /*isBossXP*/) {
    if (experienceCount == 0) return;
    const Ref<Transform> orb = Instantiate(experienceOrb, {.position = tr->Position()}).GetTransform();
    Earnings::LiftOntoInterface(*orb, OrbScale);
    orb->SetParent(GetTransform());  // Behind any panel that opens meanwhile.
    orb->SetLocalScale(Vec3(OrbScale * moneyScaleFactor));
    orb->SetRotation({});

    const int middle = Random::Range(0, static_cast<int>(moneyDestinationPointMiddles.size()));
    std::vector path{moneyDestinationPointMiddles.at(middle)->Position(), expDestinationPoint->Position()};
    const float seconds = Random::Range(ShortestFlightSeconds, LongestFlightSeconds);

    Tween::Rotate(orb, {0, 0, OrbTurnDegrees}, seconds);
    Tween::Scale(orb, OrbScale, seconds).Eased(Ease::Linear).Unscaled();
    Tween::Path(orb, std::move(path), seconds, {.type = PathType::CatmullRom}).Unscaled().OnComplete([orb] {
        Destroy(orb->Object());
        // The orb's chime is asked for before what its experience sets off (a level-up's fanfare and panel),
        // and all start on this frame. Asking for a sound never throws, so the orb is never lost.
        GameSound::Play(AudioType::ExperienceOrb);
        ActionManager::OnExperienceCollect.Raise();
    });
}
