// The game manager's advertisement entry points.

#include "framework/ads/AdvertisementManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnUtil.h"
#include "framework/hub/ActionManager.h"
#include "framework/hud/CanvasManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/services/AdNetwork.h"

namespace {

// An empty callback means nobody waits for the answer, so it is skipped.
void Answer(const GameManager::Availability& callback, bool available) {
    if (callback) callback(available);
}

// `none` marks a request that no button made, and it leaves no button event.
void ReportButton(EventMessageType button, EventMessageType source) {
    if (button != EventMessageType::none) AnalyticsManager::Instance().ButtonEvent(button, source);
}

void ReportStatus(AdvertisementEventStatus status) {
    AnalyticsManager::Instance().AdvertisementEvent(status);
}

}  // namespace

// A ready interstitial stands in for a network test.
void GameManager::CheckInternetAvailable(const Availability& connection) const {
    HasInterstitialAD(connection);
}

void GameManager::HasInterstitialAD(const Availability& isInterAvailable) const {
    Answer(isInterAvailable, AdvertisementManager::Instance().HasInterAD());
}

void GameManager::HasRewardedAD(const Availability& isRewardedAvailable) const {
    Answer(isRewardedAvailable, AdvertisementManager::Instance().HasRewardedAD());
}

void GameManager::RequestRewarded() {
    AdvertisementManager::Instance().RequestRewardedAD();
}

// Each branch answers `hasInter` once. `OnInterComplete` is kept only in the last one: after a
// refusal it is dropped, so the caller has to go on from the false answer, as `AfterInterstitial`
// does.
void GameManager::ShowInter(EventMessageType aDType, EventMessageType source, const Availability& hasInter,
                            std::function<void()> OnInterComplete) {
    const AdvertisementManager& ads = AdvertisementManager::Instance();
    bool online = false;
    if (RemoteManager::Instance().InterToggle())
        CheckInternetAvailable([&](bool connected) { online = connected; });

    // The check above answers before it returns, so `online` is settled here. It stays false when
    // the remote toggle is off, which refuses the interstitial without asking whether one is
    // ready.
    if (!online) {
        Answer(hasInter, false);
    } else if (!ads.HasInterAD()) {
        Answer(hasInter, false);
        ads.ADManager().LoadInterstitial();
    } else if (!ads.HasPassedInterTimeOut()) {
        Answer(hasInter, false);
        ReportButton(aDType, source);
    } else {
        ReportStatus(AdvertisementEventStatus::int_ad_impression);
        // Stored before the answer and the show, so that it is in place however soon the
        // advertisement closes. There is one slot: a later show replaces it.
        ActionManager::OnInterCompleteCallback = std::move(OnInterComplete);
        Answer(hasInter, true);
        ads.ADManager().ShowInterstitial();
    }
}

void GameManager::ShowRewardedAD(EventMessageType adType, EventMessageType source,
                                 const Ref<RectTransform>& buttonTransform, const Availability& hasRewarded,
                                 std::function<void(RewardedAdResult)> onRWCallback) {
    const bool available = AdvertisementManager::Instance().HasRewardedAD();
    Answer(hasRewarded, available);
    // After this refusal `onRWCallback` is dropped and no event is sent; the caller learns of it
    // only through `hasRewarded`.
    if (!available) {
        CanvasManager::Instance()->ToastMessage(VarnUtil::TOAST_MESSAGE_AD, buttonTransform);
        return;
    }
    // Stored before the show, so that even an immediate outcome finds this request's callback and
    // not an earlier one's.
    ActionManager::OnRWCallback = std::move(onRWCallback);
    // Both statuses go out before the show, so they count requests with an advertisement at hand,
    // not ones watched to the end.
    ReportStatus(AdvertisementEventStatus::rw_ad_impression);
    ReportStatus(AdvertisementEventStatus::rw_ad_tapped);
    ReportButton(adType, source);
    // Asked directly: should it have gone since, the service still answers with a failure.
    AdvertisementManager::ADManager().ShowRewarded();
}
