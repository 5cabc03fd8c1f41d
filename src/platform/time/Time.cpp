/*
 * Advances the engine's clock by frames and takes fixed steps out of the scaled time they add up.
 */
#include "platform/time/Time.h"

#include <algorithm>

void Clock::BeginFrame(float realSeconds) {
    ++frameCount;
    realDelta = std::clamp(realSeconds, 0.f, LongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    unsteppedSeconds += delta;
}

// A frame of 0.05 scaled seconds yields two steps and leaves about 0.01 over.
bool Clock::BeginFixedStep() {
    if (scale == 0 || unsteppedSeconds < FixedStep) return false;
    unsteppedSeconds -= FixedStep;
    ++stepCount;
    inFixedStep = true;
    return true;
}

void Time::SetScale(float scale) {
    Clock& clock = Clock::Current();
    clock.scale = std::max(scale, 0.f);
    if (clock.scale == 0) clock.delta = 0;
}
