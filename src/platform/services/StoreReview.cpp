/*
 * Records both steps of a review and answers each with an operation that carries the preset error
 * and is done from the next frame on.
 */
#include "platform/services/StoreReview.h"

#include "platform/services/AnalyticsLog.h"
#include "platform/time/Time.h"

std::string_view NameOf(ReviewError error) {
    constexpr std::array names{"NoError", "RequestFailed", "LaunchFailed", "StoreNotFound"};
    return names.at(static_cast<std::size_t>(error));
}

bool ReviewOperation::IsDone() const {
    // Started in frame 10, it is done from frame 11.
    return Clock::Current().FrameCount() > startedInFrame;
}

ReviewOperation StoreReview::RequestReviewFlow() {
    AnalyticsLog::Record("review", "request");
    // Counted up first, so the first request yields 1.
    return {requestError, ++requestCount, Clock::Current().FrameCount()};
}

ReviewOperation StoreReview::LaunchReviewFlow(int reviewInfo) {
    AnalyticsLog::Record("review", "launch", {{"request", reviewInfo}});
    return {launchError, reviewInfo, Clock::Current().FrameCount()};
}
