#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/storage/Assets.h"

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
    check(converter && SDL_AudioStreamPut(converter.get(), wave.get(), static_cast<int>(size)) == 0 &&
          SDL_AudioStreamFlush(converter.get()) == 0);

    const int convertedSize = SDL_AudioStreamAvailable(converter.get());
    std::vector<float> samples(convertedSize / sizeof(float));
    if (!samples.empty()) SDL_AudioStreamGet(converter.get(), samples.data(), convertedSize);
    return std::make_shared<AudioClip>(AudioClip{name, std::move(samples)});
}
