/*
 * Checks when the game asks the store for a rating and what it does on errors. Each case
 * relaunches at a given level, sets the store's answers, taps to start, and keeps the recorded
 * calls that concern the review.
 */
#include "framework/saves/PrefManager.h"
#include "platform/services/StoreReview.h"
#include "support/GameTest.h"
#include "support/StoredFiles.h"

namespace {

using testing::ElementsAre;

class RateUsRequestTest : public GameTest {
protected:
    /// The calls to the store that a start tap at that level brings.
    std::vector<std::string> CallsAtLevel(int level, ReviewError requestError = {},
                                          ReviewError launchError = {}) {
        PrefManager::SetLevel(level);
        // The relaunch comes before the store's answers are set, so they apply to the store object
        // of the new session.
        Relaunch();
        StoreReview::Current().requestError = requestError;
        StoreReview::Current().launchError = launchError;
        StartEmptyWave();
        auto calls = TakeAnalyticsNames();
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("review"); });
        return calls;
    }
};

TEST_F(RateUsRequestTest, IsRequestedAtItsLevelOnlyAndErrorsAreLogged) {
    EXPECT_THAT(CallsAtLevel(3), ElementsAre());
    EXPECT_THAT(CallsAtLevel(2), ElementsAre("review request", "review launch"));
    // A failed request must not go on to the launch.
    EXPECT_THAT(CallsAtLevel(2, ReviewError::StoreNotFound), ElementsAre("review request"));
    CallsAtLevel(2, ReviewError::NoError, ReviewError::LaunchFailed);
    // The log still holds the previous case: code 0 marks the request step, 1 the launch step.
    EXPECT_THAT(log.messages,
                ElementsAre("KQ_ Rate Error 0 : StoreNotFound", "KQ_ Rate Error 1 : LaunchFailed"));
}

}  // namespace
