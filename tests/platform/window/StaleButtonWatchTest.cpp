#include <gtest/gtest.h>

#include "platform/window/StaleButtonWatch.h"

namespace {

/// The system's button as each frame finds it after a cancel, and then whether SDL's release finds a press.
struct Case {
    const char* story;
    bool sdlHeldAtCancel;
    bool heldAtCancel;
    std::vector<bool> framesHeld;
    int framesThatPress;  ///< The index of the frame that passes a press on, or -1.
    bool releaseMakesTap;
};

TEST(StaleButtonWatchTest, PassesOnOnlyThePressesThatSdlDrops) {
    const Case cases[]{
        {"released in the background, then a click", true, true, {false, true, true}, 1, false},
        {"released in the background, then a click between two frames", true, true, {false, false}, -1, true},
        {"held through the cancel and released after it", true, true, {true, true}, -1, false},
        {"already released when SDL heard of it", false, false, {false, true}, -1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.story);
        StaleButtonWatch watch;
        watch.OnCancel(test.sdlHeldAtCancel, test.heldAtCancel);
        int pressingFrame = -1;
        for (std::size_t frame = 0; frame < test.framesHeld.size(); ++frame) {
            if (watch.SeesMissedPress(test.framesHeld[frame]) && pressingFrame < 0)
                pressingFrame = static_cast<int>(frame);
        }
        EXPECT_EQ(pressingFrame, test.framesThatPress);
        EXPECT_EQ(watch.ReleaseEndsUnseenPress(pressingFrame >= 0), test.releaseMakesTap);

        EXPECT_FALSE(watch.SeesMissedPress(false) || watch.SeesMissedPress(true)) << "back in step";
    }
}

}  // namespace
