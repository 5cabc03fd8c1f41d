/*
 * Queues presses, moves, releases and key changes, then runs frames and checks what Input reports
 * in each. Queued events show once a frame runs, and events that would hide one another are spread
 * over several frames, so the tests fill the queue first and read the phases frame by frame.
 */
#include "platform/input/InputQueue.h"
#include "support/EngineTest.h"

namespace {

class InputTest : public EngineTest {
protected:
    /// The primary button over some frames: Down, Held, Up or nothing.
    std::string ButtonOver(int frames) {
        std::string trace;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            trace += Input::PrimaryDown() ? 'D' : Input::PrimaryHeld() ? 'H' : Input::PrimaryUp() ? 'U' : '-';
        }
        return trace;
    }
};

TEST_F(InputTest, TheMouseIsAFingerWithPhases) {
    InputQueue::Press({10, 20});
    InputQueue::Move({30, 20});
    EXPECT_EQ(Input::TouchCount(), 0);

    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 0));
    // The axis gives a tenth of the movement: 20 units make 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2);
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);

    InputQueue::Release({30, 25});
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 25));
}

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    InputQueue::Tap({1, 1});
    InputQueue::Tap({2, 2});
    // Two taps take four frames, a press and a release each, and the fifth frame is idle.
    EXPECT_EQ(ButtonOver(5), "DUDU-");
}

TEST_F(InputTest, ASecondFingerDoesNotPressOrLiftTheButton) {
    InputQueue::Press({1, 1});
    EXPECT_EQ(ButtonOver(1), "D");
    InputQueue::Press({9, 9}, 7);
    InputQueue::Release({9, 9}, 7);
    EXPECT_EQ(ButtonOver(3), "HHH");
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
}

TEST_F(InputTest, LosingTheFocusLiftsEverything) {
    InputQueue::Press({1, 1});
    InputQueue::SetKey(KeyCode::Z, true);
    // The cancellation takes effect a frame later, so a press queued just before it is still seen
    // as down.
    InputQueue::CancelAll();
    EXPECT_EQ(ButtonOver(1), "D");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));

    EXPECT_EQ(ButtonOver(1), "U");
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));

    // The finger is already gone, so its late release must not give a second Up.
    InputQueue::Release({1, 1});
    EXPECT_EQ(ButtonOver(2), "--");
}

}  // namespace
