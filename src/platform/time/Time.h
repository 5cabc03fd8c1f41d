#pragma once

#include <cstdint>

#include "platform/core/EngineService.h"

/// The engine's clock. Game code reads it through `Time`. Even its real time is the sum of the
/// frames' lengths, so a run without a window repeats exactly and time in the background is not counted.
class Clock : public EngineService<Clock> {
public:
    static constexpr float FixedStep = 0.02f;    ///< Scaled seconds.
    static constexpr float LongestFrame = 0.1f;  ///< Real seconds; a longer frame slows the game down.

    void BeginFrame(float realSeconds);
    /// Starts the next fixed step if one is due; `EndFixedStep` must follow.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep = false; }
    /// Makes transforms work out their draw matrices anew.
    void BeginDraw() { ++drawCount; }

    bool InFixedStep() const { return inFixedStep; }
    std::int64_t FrameCount() const { return frameCount; }
    std::int64_t StepCount() const { return stepCount; }
    std::int64_t DrawCount() const { return drawCount; }
    /// How far this frame lies between the last fixed step and the next, in 0..1.
    float StepShare() const { return static_cast<float>(unsteppedSeconds / FixedStep); }

    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;

private:
    double unsteppedSeconds = 0;
    std::int64_t frameCount = 0;
    std::int64_t stepCount = 0;
    std::int64_t drawCount = 0;
    bool inFixedStep = false;
};

/// All in seconds.
namespace Time {

inline constexpr float FixedDeltaTime = Clock::FixedStep;

inline float Scale() {
    return Clock::Current().scale;
}
/// A scale of 0 stops scaled time at once, for the rest of this frame too.
void SetScale(float scale);

/// The scaled length of this frame, or of the fixed step inside one.
inline float DeltaTime() {
    const Clock& clock = Clock::Current();
    return clock.InFixedStep() ? FixedDeltaTime : clock.delta;
}
inline float RealDeltaTime() {
    return Clock::Current().realDelta;
}
/// Scaled time since the engine started.
inline double Now() {
    return Clock::Current().now;
}
inline double RealNow() {
    return Clock::Current().realNow;
}

}  // namespace Time
