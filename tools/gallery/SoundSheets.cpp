#include "SoundSheets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>

#include "platform/audio/ClipLibrary.h"
#include "platform/storage/Assets.h"

namespace {

template <class Number>
void Put(std::ofstream& file, Number value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// 16-bit mono PCM, which every player reads.
void WriteWave(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::ofstream file(path, std::ios::binary);
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    Put<std::uint32_t>(file, 36 + dataSize);
    file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(file, 16);
    Put<std::uint16_t>(file, 1);  // PCM
    Put<std::uint16_t>(file, 1);  // mono
    Put<std::uint32_t>(file, AudioClip::SampleRate);
    Put<std::uint32_t>(file, AudioClip::SampleRate * 2);
    Put<std::uint16_t>(file, 2);
    Put<std::uint16_t>(file, 16);
    file.write("data", 4);
    Put<std::uint32_t>(file, dataSize);
    for (const float sample : samples)
        Put<std::int16_t>(file,
                          static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)));
    if (!file) throw std::runtime_error("Cannot write " + path.string());
}

bool IsLoop(const std::string& name) {
    return Assets::Load("audio/" + name).Has("score");
}

bool WriteSound(const std::filesystem::path& folder, const std::string& name) {
    try {
        std::vector<float> samples = ClipLibrary::Get(name)->samples;
        if (IsLoop(name)) samples.insert(samples.end(), samples.begin(), samples.end());
        const std::filesystem::path wave = folder / (name + ".wav");
        WriteWave(wave, samples);
        const std::filesystem::path picture = folder / (name + ".png");
        const std::string command =
            fmt::format("sox '{}' -n spectrogram -t '{}' -o '{}'", wave.string(), name, picture.string());
        if (std::system(command.c_str()) != 0) fmt::print(stderr, "{}: sox drew no spectrogram\n", name);
        fmt::print("{}\n", wave.string());
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return false;
    }
}

}  // namespace

bool WriteSounds(const std::filesystem::path& folder, const std::vector<std::string>& filters) {
    std::vector<std::string> names = Assets::List("audio");
    std::erase_if(names, [&](const std::string& name) {
        return !filters.empty() && std::ranges::none_of(filters, [&](const std::string& filter) {
            return name.find(filter) != name.npos;
        });
    });
    if (names.empty()) throw std::runtime_error("No sound has such a name.");
    ClipLibrary::Prepare(names);
    bool allWritten = true;
    for (const std::string& name : names) allWritten &= WriteSound(folder, name);
    return allWritten;
}
