/*
 * Streams samples into a WAV file whose length is not known beforehand. The constructor writes a
 * header for no samples, each append adds data and counts it, and closing writes the header again
 * over the first one with the final count.
 */
#include "platform/audio/WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "platform/audio/AudioClip.h"

namespace {

constexpr std::uint32_t BytesPerSample = 2;
constexpr std::uint32_t HeaderBytes = 44;
/// The header counts the file's bytes in 32 bits: at our rate, about 13 hours of sound.
constexpr std::uint64_t MostSamples =
    (std::numeric_limits<std::uint32_t>::max() - HeaderBytes) / BytesPerSample;

// Writes the number's bytes as they lie in memory, which matches WAV's low byte first on a
// little-endian machine. Callers name the type, since it decides how many bytes are written.
template <class Number>
void Put(std::string& bytes, Number value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

WaveWriter::WaveWriter(const std::filesystem::path& path) : file(path) {
    WriteHeader();
}

void WaveWriter::Append(std::span<const float> samples) {
    // Tested before anything is written, so a refused append leaves file and count alone, and the
    // byte counts in the header always fit 32 bits.
    if (sampleCount + samples.size() > MostSamples) {
        throw std::runtime_error(
            fmt::format("Cannot write {}: a WAV file holds at most {:.0f} hours of sound.",
                        file.Path().string(), MostSamples / (3600. * AudioClip::SampleRate)));
    }
    std::string bytes;
    bytes.reserve(samples.size() * BytesPerSample);
    // Full scale is 32767 both ways: 1 gives 32767, -1 gives -32767 and 0.5 gives 16384.
    for (const float sample : samples)
        Put<std::int16_t>(bytes,
                          static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)));
    file.Write(bytes);
    sampleCount += static_cast<std::uint32_t>(samples.size());
}

void WaveWriter::Close() {
    // The header has the same 44 bytes each time, so the second covers the first exactly and
    // touches no sample.
    file.Seek(0);
    WriteHeader();
    file.Close();
}

void WaveWriter::Write(const std::filesystem::path& path, std::span<const float> samples) {
    WaveWriter writer(path);
    writer.Append(samples);
    writer.Close();
}

void WaveWriter::WriteHeader() {
    const std::uint32_t dataBytes = sampleCount * BytesPerSample;
    std::string header = "RIFF";
    // RIFF counts what follows its first 8 bytes: 100 samples are 200 bytes of data, so 236.
    Put<std::uint32_t>(header, HeaderBytes - 8 + dataBytes);
    header += "WAVEfmt ";
    Put<std::uint32_t>(header, 16);
    Put<std::uint16_t>(header, 1);  // Plain samples.
    Put<std::uint16_t>(header, 1);  // One channel.
    Put<std::uint32_t>(header, AudioClip::SampleRate);
    Put<std::uint32_t>(header, AudioClip::SampleRate * BytesPerSample);
    Put<std::uint16_t>(header, BytesPerSample);
    Put<std::uint16_t>(header, 8 * BytesPerSample);
    header += "data";
    Put<std::uint32_t>(header, dataBytes);
    file.Write(header);
}
