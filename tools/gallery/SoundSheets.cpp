/*
 * Writes chosen sounds as WAV files and has sox draw a spectrogram of each. `WriteSounds` filters
 * the names and prepares the clips together, then `WriteSound` handles them one at a time. A sound
 * that fails is reported and makes the result false without stopping the others.
 */
#include "SoundSheets.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/WaveWriter.h"
#include "platform/storage/Assets.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace {

// Runs sox without a shell, so that no character of a folder's name can change the command.
bool DrawSpectrogram(const std::string& wave, const std::string& title, const std::string& picture) {
    std::array<std::string, 8> words{"sox", wave, "-n", "spectrogram", "-t", title, "-o", picture};
    // One longer than the words: the last entry stays null, which ends the argument list for
    // `posix_spawnp`. The pointers lead into `words`, which must outlive the call.
    std::array<char*, words.size() + 1> arguments{};
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    if (posix_spawnp(&child, "sox", nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = 0;
    // Waiting also reaps the child. If a signal ended sox, there is no exit code to read, and that
    // counts as a failure.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool IsLoop(const std::string& name) {
    return Assets::Load("audio/" + name).Has("score");
}

bool WriteSound(const std::filesystem::path& folder, const std::string& name) {
    try {
        const auto clip = ClipLibrary::Get(name);
        if (!clip) return false;  // The log has said why.
        std::vector<float> samples = clip->Floats();
        if (IsLoop(name)) samples.insert(samples.end(), samples.begin(), samples.end());
        const std::filesystem::path wave = folder / (name + ".wav");
        // Has to be complete before sox is started, which reads this file.
        WaveWriter::Write(wave, samples);
        const std::filesystem::path picture = folder / (name + ".png");
        // A missing spectrogram, for instance where sox is not installed, is only mentioned: the
        // WAV file is there, so the sound still counts as written.
        if (!DrawSpectrogram(wave.string(), name, picture.string()))
            fmt::print(stderr, "{}: sox drew no spectrogram\n", name);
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
    // Without filters every name stays; otherwise one matching part is enough.
    std::erase_if(names, [&](const std::string& name) {
        return !filters.empty() && std::ranges::none_of(filters, [&](const std::string& filter) {
            return name.find(filter) != name.npos;
        });
    });
    if (names.empty()) throw std::runtime_error("No sound has such a name.");
    ClipLibrary::SetPatience(std::chrono::minutes(1));
    // Hands over the whole list before the loop below asks for the clips one by one.
    ClipLibrary::Prepare(names);
    bool allWritten = true;
    for (const std::string& name : names) allWritten &= WriteSound(folder, name);
    return allWritten;
}
