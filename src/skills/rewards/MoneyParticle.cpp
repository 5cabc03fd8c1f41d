/*
 * Pays the chapter's earnings under a shower of coins and then moves the game on. `MoneyFly` fixes
 * the sum, logs it and starts the sequence, which launches the coins, waits and advances or
 * restarts. The payment itself hangs on the first coin to land, and two flags keep it to one
 * shower and one payment.
 */
#include "skills/rewards/MoneyParticle.h"

#include <algorithm>
#include <utility>

#include "flow/money/Earnings.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/SystemControlManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace {

constexpr int FewestCoins = 3;
constexpr int MostCoins = 10;
constexpr float SecondsBetweenCoins = 0.1f;
constexpr float SettleSeconds = 0.75f;
constexpr float FlightSeconds = 1;
constexpr float ClosingSeconds = 1.5f;
// The path dips before it bows out to the side, in world units.
constexpr Vec3 Dip{0.5f, -0.5f, 0};
constexpr Vec3 Bow{0.5f, 0, 0};

}  // namespace

void MoneyParticle::OnEnable() {
    moneyParentObject = Object().AddChild("MoneyParent");
}

void MoneyParticle::MoneyFly(bool isWin, EventMessageType type, EventMessageType source) {
    // Later calls are dropped whole, even with another `isWin`.
    if (std::exchange(started, true)) return;
    // Read once, so that the logged sum and the paid sum are the same.
    addMoney = ActionManager::TotalEarnedMoney();
    AnalyticsManager::Instance().TransactionEvent(type, addMoney, Earnings::WholeMoney(addMoney), source);
    StartSequence(Shower(isWin));
}

void MoneyParticle::MoneyCount(float money) {
    moneyText->text = std::to_string(static_cast<int>(money));
}

Sequence MoneyParticle::Shower(bool isWin) {
    // A sum of 0 still shows 3 coins, 7 shows 7 and 5000 shows 10.
    const int particleCount = std::clamp(addMoney, FewestCoins, MostCoins);
    GameSound::Play(AudioType::CoinShower);
    for (int i = 0; i < particleCount; ++i) {
        LaunchCoin(i);
        co_await Seconds(SecondsBetweenCoins);
    }
    // Has to outlast the last coin's flight of 1 second, or the level would change with coins in
    // the air.
    co_await Seconds(ClosingSeconds);

    Object().SetActive(false);
    GameManager& game = GameManager::Instance();
    isWin ? game.NextLevel() : game.RestartLevel();
}

void MoneyParticle::LaunchCoin(int index) {
    const Vec3 start = StartPos->Position();
    const Vec3 target = TargetPos->Position();
    const Ref<SceneObject> coin =
        Instantiate(Money, {.parent = moneyParentObject->GetTransform(), .position = start});
    coin->name = std::to_string(index);

    Transform& body = coin->GetTransform();
    const bool onTablet = GameManager::Instance().SystemControlManager().IsIpad();
    Tween::Scale(body, onTablet ? DoScaleIpad : DoScalePhone, SettleSeconds).From(StartSize);
    Tween::Rotate(body, {}, SettleSeconds);
    // From (0, 0, 0) to (4, 2, 0) the coin passes (0.5, -0.5, 0) and (2.5, 1, 0).
    Tween::Path(body, {start + Dip, (start + target) / 2.f + Bow, target}, FlightSeconds,
                {.type = PathType::CatmullRom})
        .Eased(Ease::InOutSine)
        .Unscaled()
        .OnComplete([this, coin] {
            Haptics::Play(HapticImpact::Soft);
            // The first to land pays the whole sum, not a share; the others only sound and buzz.
            if (!std::exchange(paid, true)) PrefManager::ChangeMoney(static_cast<float>(addMoney));
            GameSound::Play(AudioType::Coin);
            coin->SetActive(false);
        });
}
