/*
 * Turns sound into 16-bit samples and back. Load decodes a WAV file, has SDL convert it to mono
 * floats at the clip's rate, and hands these to the constructor. The constructor rounds them to
 * steps and only then measures where the loudest part ends, since it measures the stored samples.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/storage/Assets.h"

namespace {

// By hundredths of a second, which is near enough for when a sound has been heard, and over whole steps, so
// that the sum of a window is exact however long the clip.
float LoudestEnds(std::span<const std::int16_t> samples) {
    // The count rounds up so that a partial last hundredth is kept: 1000 samples give three, of
    // 441, 441 and 118.
    constexpr std::size_t Hundredth = AudioClip::SampleRate / 100;
    constexpr std::size_t Window = 10;  // Hundredths.
    std::vector<std::int64_t> hundredths((samples.size() + Hundredth - 1) / Hundredth);
    for (std::size_t index = 0; index < samples.size(); ++index)
        hundredths[index / Hundredth] += std::int64_t{samples[index]} * samples[index];
    std::int64_t energy = 0;
    std::int64_t loudest = 0;
    float ends = 0;
    for (std::size_t index = 0; index < hundredths.size(); ++index) {
        energy += hundredths[index];
        if (index >= Window) energy -= hundredths[index - Window];
        // An equal window does not replace the earlier one, and silence, at 0, never gets past
        // here.
        if (energy <= loudest) continue;
        loudest = energy;
        ends = static_cast<float>(index + 1) / 100;
    }
    // A partial last hundredth counts as whole above: 1000 samples could give 0.03 s, cut here to
    // about 0.0227 s.
    return std::min(ends, static_cast<float>(samples.size()) / AudioClip::SampleRate);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::span<const float> floats)
    : name(std::move(name)), samples(floats.size()) {
    std::ranges::transform(floats, samples.begin(), [](float sample) {
        using Limits = std::numeric_limits<std::int16_t>;
        // The clamp alone would let NaN through, and lround has no defined result for it.
        const float bounded = std::isnan(sample) ? 0 : std::clamp(sample, -1.f, 1.f);
        // 1 becomes 32768 and is held at 32767; -1 becomes -32768, which fits.
        return static_cast<std::int16_t>(
            std::clamp<long>(std::lround(bounded * FullScale), Limits::min(), Limits::max()));
    });
    loudestEnds = LoudestEnds(samples);
}

std::vector<float> AudioClip::Floats() const {
    std::vector<float> floats(samples.size());
    for (std::size_t index = 0; index < samples.size(); ++index) floats[index] = At(index);
    return floats;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    const std::string file = fmt::format("audio/{}.wav", name);
    const auto check = [&file](bool succeeded) {
        if (!succeeded) throw AssetError(fmt::format("assets/{}: {}", file, SDL_GetError()));
    };

    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    check(SDL_LoadWAV(Assets::PathToRead(file).c_str(), &format, &bytes, &size));
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(bytes, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, SampleRate),
        SDL_FreeAudioStream);
    // Flushing releases the samples the converter holds back while it waits for more input;
    // without it the clip's end could be missing.
    check(converter && SDL_AudioStreamPut(converter.get(), wave.get(), static_cast<int>(size)) == 0 &&
          SDL_AudioStreamFlush(converter.get()) == 0);

    const int convertedSize = SDL_AudioStreamAvailable(converter.get());
    std::vector<float> samples(convertedSize / sizeof(float));
    if (!samples.empty()) SDL_AudioStreamGet(converter.get(), samples.data(), convertedSize);
    return std::make_shared<const AudioClip>(name, samples);
}
