#pragma once

#include <string>

#include "framework/scene/LongLivedService.h"
#include "framework/types/AdvertisementTypes.h"
#include "platform/services/RewardedAdResult.h"

class AdNetwork;
enum class AdFormat;

/// Starts the advertising service, keeps the banner up, counts the interstitial time-out, pauses the game
/// while an advertisement is open and relays how it ended. The game asks for one through `GameManager`.
class AdvertisementManager : public LongLivedService<AdvertisementManager> {
public:
    static AdNetwork& ADManager();

    void OnFirstFrame() override;

    /// Restarts the interstitial time-out.
    void StartTimer();
    /// Has the scene's canvas make room for a banner that is up.
    void CheckBannerArea() const;

    bool BannerLoaded() const { return bannerLoaded; }
    bool HasInterAD() const;
    bool HasRewardedAD() const;
    bool HasPassedInterTimeOut() const { return interCounter >= interCounterMax; }
    /// Nothing when none is available.
    void RequestRewardedAD() const;

    ADType ClickedButton = ADType::None;
    float interCounterMax = 30;  ///< Real seconds.

private:
    void StartService() override;
    Sequence CounterIE();

    void OnSDKInitialized();
    void OnBannerLoad();
    void OnBannerCollapsed(const std::string& text);
    void OnBannerTapped();
    void OnADOpened();
    void OnADClosed();
    void OnShowFailed(AdFormat format);
    void InterstitialCallBack();
    void RewardedAdResultCallback(RewardedAdResult result);

    float interCounter = 0;
    float defaultTimeScale = 1;  ///< From before the open advertisement.
    bool bannerLoaded = false;
};
