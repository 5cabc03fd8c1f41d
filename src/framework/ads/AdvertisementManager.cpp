/*
 * Connects the ad network to the game: it loads and shows banners, counts the seconds since the
 * last advertisement, and freezes time and sound while a full-screen one is open. StartService
 * starts the network, and OnFirstFrame attaches the handlers for banners, opening, closing and
 * failure. Results go back to the game through the callbacks in ActionManager, which may be empty
 * and are tested before each call.
 */
#include "framework/ads/AdvertisementManager.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/hud/CanvasManager.h"
#include "framework/remote/RemoteManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/AdNetwork.h"
#include "platform/storage/Assets.h"
#include "platform/time/Time.h"

namespace {

void LoadBannerIfWanted() {
    // The toggle is read at each load, so a changed remote value counts from the next banner on.
    if (RemoteManager::Instance().BannerToggle()) AdNetwork::Current().LoadBanner();
}

void CompleteInterstitial() {
    if (ActionManager::OnInterCompleteCallback) ActionManager::OnInterCompleteCallback();
}

}  // namespace

AdNetwork& AdvertisementManager::ADManager() {
    return AdNetwork::Current();
}

void AdvertisementManager::StartService() {
    AdNetwork& ads = ADManager();
    ads.Start(Assets::Setting("APP_KEY_ANDROID"));
    ads.rewardedResultCallback = [this](RewardedAdResult result) { RewardedAdResultCallback(result); };
    ads.onInitialized.Attach(this, &AdvertisementManager::OnSDKInitialized);
}

void AdvertisementManager::OnFirstFrame() {
    AdNetwork& ads = ADManager();
    ads.onBannerLoaded.Attach(this, &AdvertisementManager::OnBannerLoad);
    ads.onBannerClicked.Attach(this, &AdvertisementManager::OnBannerTapped);
    ads.onBannerCollapsed.Attach(this, &AdvertisementManager::OnBannerCollapsed);
    ads.interstitialClosedCallback = [this] { InterstitialCallBack(); };
    ads.onInterstitialOpened.Attach(this, &AdvertisementManager::OnADOpened);
    ads.onRewardedOpened.Attach(this, &AdvertisementManager::OnADOpened);
    ads.onInterstitialClosed.Attach(this, &AdvertisementManager::OnADClosed);
    ads.onRewardedClosed.Attach(this, &AdvertisementManager::OnADClosed);
    ads.onShowFailed.Attach(this, &AdvertisementManager::OnShowFailed);

    // A reload empties the hub, so only the waves of the first scene restart the time-out.
    ActionManager::OnWaveStarted.Attach(this, &AdvertisementManager::StartTimer);
}

void AdvertisementManager::StartTimer() {
    const RemoteManager& remote = RemoteManager::Instance();
    interCounter = 0;
    interCounterMax = static_cast<float>(remote.InterstitialTimeOut());
    if (remote.InterToggle()) {
        // Stops the counter of an earlier wave. Two running at once would add 2 each second.
        StopAllSequences();
        StartSequence(CounterIE());
    }
    CheckBannerArea();
}

void AdvertisementManager::CheckBannerArea() const {
    // Without a loaded banner the canvas is left alone. OnBannerLoad calls this again, so a banner
    // that arrives after the wave has started still gets its area.
    if (!bannerLoaded) return;
    if (const auto canvas = CanvasManager::Instance()) canvas->BannerArea();
}

bool AdvertisementManager::HasInterAD() const {
    return ADManager().IsInterstitialReady();
}

bool AdvertisementManager::HasRewardedAD() const {
    return ADManager().IsRewardedAvailable();
}

void AdvertisementManager::RequestRewardedAD() const {
    // With none ready this does nothing, and OnRWCallback gets no result.
    if (HasRewardedAD()) ADManager().ShowRewarded();
}

Sequence AdvertisementManager::CounterIE() {
    while (true) {
        // Real seconds keep the count going while the time scale is 0. The loop has no end of its
        // own and runs until the sequence is stopped.
        co_await RealSeconds(1);
        ++interCounter;
    }
}

void AdvertisementManager::OnSDKInitialized() {
    LoadBannerIfWanted();
}

void AdvertisementManager::OnBannerLoad() {
    ADManager().ShowBanner();
    bannerLoaded = true;
    CheckBannerArea();
}

void AdvertisementManager::OnBannerCollapsed(const std::string& /*text*/) {
    // Cleared before the next load is requested, so CheckBannerArea does nothing until
    // OnBannerLoad sets it again.
    bannerLoaded = false;
    LoadBannerIfWanted();
}

void AdvertisementManager::OnBannerTapped() {
    AnalyticsManager::Instance().AdvertisementEvent(AdvertisementEventStatus::banner_ad_tapped);
}

void AdvertisementManager::OnADOpened() {
    // Saved before the scale is zeroed, for OnADClosed to restore.
    defaultTimeScale = Time::Scale();
    Time::SetScale(0);
    AudioListener::SetPaused(true);
    // The maps change on real time, and each state they set would start time behind the advertisement.
    ActionManager::OnGameStateChanged.Attach(this, [](GameState) { Time::SetScale(0); });
}

void AdvertisementManager::OnADClosed() {
    // Has to go, or the next state change would freeze time again with no advertisement open. In
    // GameStopped the scale from before the advertisement returns, and in any other state it
    // becomes 1.
    ActionManager::OnGameStateChanged.DetachAll(this);
    // A panel that stopped the game moves the state on itself.
    Time::SetScale(GameManager::GameState() == GameState::GameStopped ? defaultTimeScale : 1);
    AudioListener::SetPaused(false);
}

// The caller was told that an advertisement is coming, and waits for its answer.
void AdvertisementManager::OnShowFailed(AdFormat format) {
    if (format == AdFormat::Rewarded) {
        RewardedAdResultCallback(RewardedAdResult::Failed);
    } else {
        // Only the waiting caller is answered. Unlike after a completed interstitial, the counter
        // runs on and no analytics event is sent.
        CompleteInterstitial();
    }
}

void AdvertisementManager::InterstitialCallBack() {
    // In GameStopped the scale is left as it is here, since OnADClosed restores the saved one for
    // that state.
    if (GameManager::GameState() != GameState::GameStopped) Time::SetScale(1);
    AnalyticsManager::Instance().AdvertisementEvent(AdvertisementEventStatus::int_ad_completed);
    interCounter = 0;
    CompleteInterstitial();
}

void AdvertisementManager::RewardedAdResultCallback(RewardedAdResult result) {
    // The caller hears of every result, failures included, and before the counter changes. Only a
    // finished advertisement restarts the wait for the next interstitial.
    if (ActionManager::OnRWCallback) ActionManager::OnRWCallback(result);
    if (result == RewardedAdResult::Finished) interCounter = 0;
}
