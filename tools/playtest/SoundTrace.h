#pragma once

#include <filesystem>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/storage/OutputFile.h"

/// Gathers, over a run, how far each sound stood over everything else that sounded with it as a listener
/// hears it (over its loudest tenth of a second, K-weighted), and writes for each kind its count and median,
/// in decibels: a kind with a median under 0 is buried. Beside it, how far it stood over the rest in its own
/// strongest third-octave bands, over the music alone, and over the rest as a phone's speaker gives them.
class SoundTrace {
public:
    /// Starts tracing the listener's mixer. Creates the file at once, so that a path that cannot be written
    /// throws `std::runtime_error` before the run rather than after it.
    explicit SoundTrace(const std::filesystem::path& file);

    void AfterFrame();
    /// Writes the file. Throws `std::runtime_error` when it could not be written whole.
    void Finish();

private:
    OutputFile file;
    std::vector<VoiceReport> reports;
};
