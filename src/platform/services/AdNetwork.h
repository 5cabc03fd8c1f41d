#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/EngineService.h"
#include "platform/services/RewardedAdResult.h"
#include "platform/time/Event.h"

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdImpression {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue;  ///< US dollars.
    std::string precision;
};

/// The advertising service and its mediation network. The local one serves placeholders: it says what
/// is showing, and a card in the scene draws that and passes on the player's answer.
///
/// Events arrive at the start of a frame, never inside the call that caused them. A full-screen
/// advertisement raises opened, the impression, closed, and last its callback.
class AdNetwork : public EngineService<AdNetwork> {
public:
    static constexpr float RewardedSeconds = 3;  ///< Real seconds until a rewarded advertisement finishes.

    /// How full-screen advertisements behave.
    enum class Mode {
        Interactive,  ///< They wait for `Dismiss`; a rewarded one finishes by itself.
        Finish,       ///< They close at once, watched to the end.
        Skip,         ///< They close at once, skipped.
        Fail,         ///< They are reported ready, and then fail to show.
        None,         ///< There are none, and no banner.
    };

    void Start(const std::string& applicationKey);

    void LoadBanner();
    void ShowBanner() { bannerShown = bannerLoaded; }
    bool IsInterstitialReady() const { return CanServe(); }
    void LoadInterstitial() { ++interstitialLoads; }
    void ShowInterstitial() { Show(AdFormat::Interstitial); }
    bool IsRewardedAvailable() const { return CanServe(); }
    void ShowRewarded() { Show(AdFormat::Rewarded); }

    Event<> onInitialized;
    Event<> onBannerLoaded;
    Event<> onBannerClicked;
    Event<const std::string&> onBannerCollapsed;
    Event<> onInterstitialOpened;
    Event<> onInterstitialClosed;
    Event<> onRewardedOpened;
    Event<> onRewardedClosed;
    Event<AdFormat> onShowFailed;  ///< In place of every other event and callback of that advertisement.
    Event<const AdImpression&> onImpression;
    std::function<void()> interstitialClosedCallback;
    std::function<void(RewardedAdResult)> rewardedResultCallback;

    // The placeholders' side.
    std::optional<AdFormat> Showing() const { return showing; }
    float SecondsShown() const { return secondsShown; }
    bool IsBannerShown() const { return bannerShown; }
    /// Closes an interstitial; skips a rewarded advertisement.
    void Dismiss();
    void ClickBanner();
    void CollapseBanner();

    int StartCount() const { return starts; }
    int InterstitialLoadCount() const { return interstitialLoads; }

    void BeginFrame(float realSeconds);

    Mode mode = Mode::Interactive;
    std::optional<double> revenue;  ///< Of each impression. Placeholders earn nothing.

private:
    bool CanServe() const { return starts > 0 && mode != Mode::None && !busy; }
    void Show(AdFormat format);
    void Open(AdFormat format);
    void Close(RewardedAdResult result);
    void ReportImpression(AdFormat format) const;

    std::deque<std::function<void()>> due;
    std::optional<AdFormat> showing;
    float secondsShown = 0;
    bool busy = false;  ///< From a request to show until its answer.
    bool bannerLoaded = false;
    bool bannerShown = false;
    int starts = 0;
    int interstitialLoads = 0;
};
