#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/storage/OutputFile.h"

/// Writes mono samples at `AudioClip::SampleRate` as a 16-bit WAV file, which every player and sox read. The
/// header gets its lengths when the writer closes. Every failure to write throws `std::runtime_error`.
class WaveWriter {
public:
    explicit WaveWriter(const std::filesystem::path& path);

    /// In -1..1; anything beyond is clipped.
    void Append(std::span<const float> samples);
    /// Completes the header and closes the file. Without it, the file is left with a header of no samples.
    void Close();

    /// The whole file at once.
    static void Write(const std::filesystem::path& path, std::span<const float> samples);

private:
    void WriteHeader();

    OutputFile file;
    std::uint32_t sampleCount = 0;
};
