#include "SoundSheets.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/WaveWriter.h"
#include "platform/storage/Assets.h"

namespace {

bool IsLoop(const std::string& name) {
    return Assets::Load("audio/" + name).Has("score");
}

bool WriteSound(const std::filesystem::path& folder, const std::string& name) {
    try {
        std::vector<float> samples = ClipLibrary::Get(name)->samples;
        if (IsLoop(name)) samples.insert(samples.end(), samples.begin(), samples.end());
        const std::filesystem::path wave = folder / (name + ".wav");
        WaveWriter(wave).Append(samples);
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
