#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/EngineService.h"

enum class ReviewError { NoError, RequestFailed, LaunchFailed, StoreNotFound };

std::string_view NameOf(ReviewError error);

/// A call to the store, which completes in a later frame.
struct ReviewOperation {
    bool IsDone() const;

    ReviewError error = ReviewError::NoError;
    int reviewInfo = 0;  ///< What a request yields, for the launch.
    std::int64_t startedInFrame = 0;
};

/// The store's in-app review. The local one shows nothing and records its calls as the receiver "review".
class StoreReview : public EngineService<StoreReview> {
public:
    ReviewOperation RequestReviewFlow();
    ReviewOperation LaunchReviewFlow(int reviewInfo);

    // How the next calls end.
    ReviewError requestError = ReviewError::NoError;
    ReviewError launchError = ReviewError::NoError;

private:
    int requestCount = 0;
};
