#include "platform/audio/WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/audio/AudioClip.h"

namespace {

constexpr std::uint32_t BytesPerSample = 2;
constexpr std::uint32_t HeaderBytes = 44;

template <class Number>
void Put(std::ofstream& file, Number value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

WaveWriter::WaveWriter(const std::filesystem::path& path) : file(path, std::ios::binary) {
    if (!file) throw std::runtime_error("Cannot write " + path.string());
    WriteHeader();
}

WaveWriter::~WaveWriter() {
    file.seekp(0);
    WriteHeader();
}

void WaveWriter::Append(std::span<const float> samples) {
    for (const float sample : samples)
        Put<std::int16_t>(file,
                          static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)));
    sampleCount += static_cast<std::uint32_t>(samples.size());
}

void WaveWriter::WriteHeader() {
    const std::uint32_t dataBytes = sampleCount * BytesPerSample;
    file.write("RIFF", 4);
    Put<std::uint32_t>(file, HeaderBytes - 8 + dataBytes);
    file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(file, 16);
    Put<std::uint16_t>(file, 1);  // Plain samples.
    Put<std::uint16_t>(file, 1);  // One channel.
    Put<std::uint32_t>(file, AudioClip::SampleRate);
    Put<std::uint32_t>(file, AudioClip::SampleRate * BytesPerSample);
    Put<std::uint16_t>(file, BytesPerSample);
    Put<std::uint16_t>(file, 8 * BytesPerSample);
    file.write("data", 4);
    Put<std::uint32_t>(file, dataBytes);
}
