#pragma once

#include <filesystem>
#include <vector>

#include "platform/audio/Mixer.h"

/// Gathers, over a run, how far each sound stood over everything else that sounded with it as a listener
/// hears it (over its loudest tenth of a second, K-weighted), and writes for each kind its count and median,
/// in decibels: a kind with a median under 0 is buried. Beside it, how far it stood over the rest in its own
/// strongest third-octave bands, over the music alone, and over the rest as a phone's speaker gives them.
class SoundTrace {
public:
    /// Starts tracing the listener's mixer.
    explicit SoundTrace(std::filesystem::path file);

    void AfterFrame();
    /// Writes the file.
    void Finish();

private:
    std::filesystem::path file;
    std::vector<VoiceReport> reports;
};
