#include "platform/audio/AudioListener.h"

#include <SDL.h>

#include "platform/audio/AudioSource.h"

/// Stays silent on a machine without sound.
class AudioListener::Speaker {
public:
    Speaker() : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const SDL_AudioSpec format{
            .freq = AudioClip::SampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = DeviceBuffer};
        if (started) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (device) SDL_PauseAudioDevice(device, 0);
    }
    ~Speaker() {
        if (device) SDL_CloseAudioDevice(device);
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Queue(std::span<const float> samples) {
        if (!device) return;
        // A little silence ahead of a new sound lets it ride out an uneven frame.
        static constexpr std::array<float, 4 * DeviceBuffer> lead{};
        if (SDL_GetQueuedAudioSize(device) == 0) SDL_QueueAudio(device, lead.data(), sizeof lead);
        SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size_bytes()));
    }

private:
    static constexpr Uint16 DeviceBuffer = 512;  ///< Samples.

    bool started;
    SDL_AudioDeviceID device = 0;
};

AudioListener::AudioListener(bool useDevice) : audible(useDevice) {}

AudioListener::~AudioListener() = default;

void AudioListener::SetVolume(float level) {
    Current().volume = Clamp01(level);
}

void AudioListener::Add(AudioSource& source) {
    if (std::ranges::none_of(sources, [&](const auto& known) { return known == &source; }))
        sources.emplace_back(source);
}

void AudioListener::RunFrame(float realSeconds) {
    std::erase_if(sources, [](const auto& source) { return !source || !source->IsPlaying(); });
    mix.clear();
    if (paused || sources.empty()) return;

    mix.resize(static_cast<std::size_t>(std::lround(realSeconds * AudioClip::SampleRate)));
    for (const auto& source : sources) source->MixInto(mix);
    for (float& sample : mix) sample = std::clamp(sample * volume, -1.f, 1.f);

    if (audible && !speaker) speaker = std::make_unique<Speaker>();
    if (speaker) speaker->Queue(mix);
}
