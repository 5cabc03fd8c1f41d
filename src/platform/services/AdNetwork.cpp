/*
 * Acts out an advertising service locally. Requests put their outcome in the `due` queue, and
 * `BeginFrame` delivers it, so handlers run from there and not inside the request. A full-screen
 * ad passes from `Show` through `Open` to `Close`, with `mode` deciding whether it opens and how
 * it ends.
 */
#include "platform/services/AdNetwork.h"

#include <utility>

#include "platform/scene/Callbacks.h"

void AdNetwork::Start(const std::string& applicationKey) {
    if (applicationKey.empty()) throw std::invalid_argument("Advertising needs an application key");
    ++starts;
    due.push_back([this] { onInitialized.Raise(); });
}

void AdNetwork::LoadBanner() {
    due.push_back([this] {
        // The mode is read on delivery, so a change made after the request still counts.
        if (mode == Mode::None) return;
        bannerLoaded = true;
        onBannerLoaded.Raise();
        if (bannerShown) ReportImpression(AdFormat::Banner);
    });
}

void AdNetwork::ClickBanner() {
    if (bannerShown) due.push_back([this] { onBannerClicked.Raise(); });
}

void AdNetwork::CollapseBanner() {
    // The flags drop at once, ahead of the event, so a click in between is ignored.
    bannerLoaded = bannerShown = false;
    due.push_back([this] { onBannerCollapsed.Raise("collapsed"); });
}

void AdNetwork::Dismiss() {
    if (showing) due.push_back([this] { Close(RewardedAdResult::Skipped); });
}

void AdNetwork::BeginFrame(float realSeconds) {
    if (showing) {
        secondsShown += realSeconds;
        if (mode == Mode::Skip) {
            Dismiss();
        } else if (mode == Mode::Finish ||
                   (showing == AdFormat::Rewarded && secondsShown >= RewardedSeconds)) {
            // Goes to the front to overtake a dismissal already waiting, so the ad ends as
            // finished and not as skipped.
            due.push_front([this] { Close(RewardedAdResult::Finished); });
        }
    }
    // What these ask for waits for the next frame, and so does whatever follows a scene load.
    for (auto count = due.size(); count > 0 && !IsSceneLeaving(); --count) {
        // Taken off the queue before it runs, because the callback may itself add to `due`.
        const auto deliver = std::move(due.front());
        due.pop_front();
        RunGuarded(nullptr, deliver);
    }
}

void AdNetwork::Show(AdFormat format) {
    if (!CanServe()) {
        due.push_back([this, format] { onShowFailed.Raise(format); });
        return;
    }
    // Set on request, not on opening, so it also covers the wait in the queue.
    busy = true;
    due.push_back([this, format] { Open(format); });
}

void AdNetwork::Open(AdFormat format) {
    if (mode == Mode::Fail || mode == Mode::None) {
        busy = false;
        onShowFailed.Raise(format);
        return;
    }
    showing = format;
    secondsShown = 0;
    (format == AdFormat::Rewarded ? onRewardedOpened : onInterstitialOpened).Raise();
    ReportImpression(format);
}

void AdNetwork::Close(RewardedAdResult result) {
    // Cleared before the handlers run. Two dismissals can queue two closes, and the second in a
    // row then finds nothing to report.
    const auto format = std::exchange(showing, std::nullopt);
    if (!format) return;
    busy = false;
    if (format == AdFormat::Rewarded) {
        onRewardedClosed.Raise();
        if (rewardedResultCallback) rewardedResultCallback(result);
    } else {
        onInterstitialClosed.Raise();
        if (interstitialClosedCallback) interstitialClosedCallback();
    }
}

void AdNetwork::ReportImpression(AdFormat format) const {
    // Indexed by the value of `AdFormat`, so the order must match it; a format without an entry
    // makes `at` throw.
    constexpr std::array units{"banner", "interstitial", "rewarded_video"};
    onImpression.Raise(
        {"local", units.at(static_cast<std::size_t>(format)), "placeholder", revenue, "estimated"});
}
