#pragma once

#include <filesystem>
#include <fstream>
#include <span>

/// Writes mono samples at `AudioClip::SampleRate` as a 16-bit WAV file, which every player and sox read. The
/// header gets its lengths when the writer closes.
class WaveWriter {
public:
    /// Throws `std::runtime_error` when the file cannot be made.
    explicit WaveWriter(const std::filesystem::path& path);
    ~WaveWriter();
    WaveWriter(const WaveWriter&) = delete;
    WaveWriter& operator=(const WaveWriter&) = delete;

    /// In -1..1; anything beyond is clipped.
    void Append(std::span<const float> samples);

private:
    void WriteHeader();

    std::ofstream file;
    std::uint32_t sampleCount = 0;
};
