/*
 * Acts at random moments and moves one of two fingers a step each time: one that is up presses,
 * and one that is down slides or lifts.
 */
#include "players/MonkeyRobot.h"

#include "platform/input/Screen.h"
#include "platform/time/Time.h"
#include "players/Buttons.h"

namespace {

constexpr float LongestPause = 0.5f;  ///< Seconds.
constexpr float LongestSlide = 0.3f;  ///< Of the screen.

// How often it does each thing.
constexpr float BurstShare = 0.3f;
constexpr float SecondFingerShare = 0.05f;
constexpr float TapShare = 0.4f;
constexpr float SlideShare = 0.5f;
/// Pure chance would seldom find a small button, so some presses are aimed at one.
constexpr float AimedShare = 0.12f;

}  // namespace

void MonkeyRobot::Act() {
    if (Time::RealNow() < nextActAt) return;
    // About three times in ten the pause is 0, so that the next frame acts again.
    nextActAt = Time::RealNow() + (chance.Value() < BurstShare ? 0 : chance.Range(0.f, LongestPause));
    // Once down, the second finger gets every turn until it lifts, and the first stays as it is.
    Fidget(secondFinger.IsDown() || chance.Value() < SecondFingerShare ? secondFinger : finger);
}

void MonkeyRobot::Fidget(Finger& moved) {
    if (!moved.IsDown()) {
        moved.Press(PickPoint());
        if (chance.Value() < TapShare) moved.Lift();
    } else if (chance.Value() < SlideShare) {
        moved.Slide(Vec2(chance.InsideUnitSphere()) * Screen::Size() * LongestSlide);
    } else {
        moved.Lift();
    }
}

Vec2 MonkeyRobot::PickPoint() {
    if (chance.Value() < AimedShare) {
        const auto buttons = ButtonsWithinReach();
        if (!buttons.empty()) return MiddleOf(*buttons[chance.Range(0, static_cast<int>(buttons.size()))]);
    }
    // Also the way out when a press was to be aimed but no button is within reach.
    return Vec2{chance.Value(), chance.Value()} * Screen::Size();
}
