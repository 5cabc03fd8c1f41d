#pragma once

#include <chrono>

/// Adds the main thread's time in sound to one total, which the scorecard reads. Only the outermost of
/// nested ones counts.
class AudioWork {
public:
    AudioWork() : started(depth++ == 0 ? Clock::now() : Clock::time_point{}) {}
    ~AudioWork() {
        if (--depth == 0) total += Clock::now() - started;
    }
    AudioWork(const AudioWork&) = delete;
    AudioWork& operator=(const AudioWork&) = delete;

    /// Since the process started.
    static double TotalSeconds() { return std::chrono::duration<double>(total).count(); }

private:
    using Clock = std::chrono::steady_clock;

    static inline thread_local int depth = 0;
    static inline Clock::duration total{};
    Clock::time_point started;
};
