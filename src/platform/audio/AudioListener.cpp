/*
 * Puts a lock around one mixer that two threads may use. Calls from the game reach the current
 * listener, take a Guard, and change or read the mixer; with an open device, SDL's thread calls
 * Fill, which renders from the same mixer. Without a device the Guard locks nothing and RunFrame
 * moves the mixer on instead. Pause, background and stopped time are separate flags, which
 * ApplyHolds turns into holds on the layers.
 */
#include "platform/audio/AudioListener.h"

#include <SDL.h>

#include "platform/audio/AudioWork.h"
#include "platform/time/Time.h"

/// Stays silent on a machine without sound. Its thread asks the mixer for samples as the device needs them.
class AudioListener::Speaker {
public:
    explicit Speaker(Mixer& mixer) : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const SDL_AudioSpec format{.freq = AudioClip::SampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 1,
                                   .samples = DeviceBuffer,
                                   .callback = &Speaker::Fill,
                                   .userdata = &mixer};
        // No change of format is allowed, so SDL converts where the hardware differs and Fill
        // still gets mono floats.
        if (started) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        // A device opens paused; the callback runs from here on.
        if (device) SDL_PauseAudioDevice(device, 0);
    }
    ~Speaker() {
        if (device) SDL_CloseAudioDevice(device);
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool HasDevice() const { return device != 0; }

    void Lock() const {
        if (device) SDL_LockAudioDevice(device);
    }
    void Unlock() const {
        if (device) SDL_UnlockAudioDevice(device);
    }

private:
    /// About 12 ms: the longest a new sound waits for the device.
    static constexpr Uint16 DeviceBuffer = 512;

    static void Fill(void* mixer, Uint8* bytes, int size) {
        // SDL gives the size in bytes: 512 samples arrive as 2048.
        static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    }

    bool started;
    SDL_AudioDeviceID device = 0;
};

/// Keeps the speaker's thread out of the mixer while the main thread changes it.
class AudioListener::Guard {
public:
    explicit Guard(const AudioListener& listener) : speaker(listener.speaker.get()) {
        if (speaker) speaker->Lock();
    }
    ~Guard() {
        if (speaker) speaker->Unlock();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    const Speaker* speaker;
};

AudioListener::AudioListener(bool useDevice) : audible(useDevice) {
    // One more than the truncated product, as RunFrame rounds to the nearest sample; frames up to
    // that length then need no allocation.
    mix.reserve(static_cast<std::size_t>(Clock::LongestFrame * AudioClip::SampleRate) + 1);
}

// Defined here because the header only declares Speaker, which must be complete to be deleted. The
// speaker is declared after the mixer, so it goes first and the callback ends while the mixer
// still exists.
AudioListener::~AudioListener() = default;

void AudioListener::SetVolume(float level) {
    const AudioWork work;
    AudioListener& listener = Current();
    listener.volume = std::clamp(level, 0.f, 1.f);
    const Guard guard(listener);
    listener.mixer.SetVolume(listener.volume);
}

void AudioListener::SetPaused(bool on) {
    Current().paused = on;
    Current().ApplyHolds();
}

void AudioListener::SetInBackground(bool on) {
    Current().inBackground = on;
    Current().ApplyHolds();
}

void AudioListener::SetLayerLevel(AudioLayer layer, float level) {
    const AudioWork work;
    const Guard guard(Current());
    Current().mixer.SetLevel(layer, level);
}

VoiceId AudioListener::Start(VoiceStart start) {
    const AudioWork work;
    AudioListener& listener = Current();
    // The speaker must exist before the Guard, which looks it up only once. One that found no
    // device is kept too, so opening is not tried again at the next sound.
    if (listener.audible && !listener.speaker) listener.speaker = std::make_unique<Speaker>(listener.mixer);
    const Guard guard(listener);
    return listener.mixer.Start(std::move(start));
}

void AudioListener::Stop(VoiceId id, float fadeSeconds) {
    const AudioWork work;
    const Guard guard(Current());
    Current().mixer.Stop(id, fadeSeconds);
}

bool AudioListener::IsPlaying(VoiceId id) {
    const AudioWork work;
    const Guard guard(Current());
    return Current().mixer.IsPlaying(id);
}

void AudioListener::SetTracing(bool on) {
    const Guard guard(Current());
    Current().mixer.SetTracing(on);
}

std::vector<VoiceReport> AudioListener::TakeReports() {
    const Guard guard(Current());
    return Current().mixer.TakeReports();
}

double AudioListener::MeanLimiting() {
    const Guard guard(Current());
    const Mixer& mixer = Current().mixer;
    // With no samples traced the mean is 0, not a division by zero.
    return mixer.TracedSamples() > 0 ? mixer.TracedReduction() / static_cast<double>(mixer.TracedSamples())
                                     : 0;
}

double AudioListener::DeepestLimiting() {
    const Guard guard(Current());
    return Current().mixer.DeepestTracedReduction();
}

double AudioListener::MeanMusicDuck() {
    const Guard guard(Current());
    const Mixer& mixer = Current().mixer;
    return mixer.TracedSamples() > 0 ? mixer.TracedDuck() / static_cast<double>(mixer.TracedSamples()) : 0;
}

void AudioListener::ApplyHolds() {
    const AudioWork work;
    const Guard guard(*this);
    // A hold is worked out from the flags afresh, so ending one cause does not undo another: a
    // pause lifted in the background leaves the music held.
    mixer.SetHeld(AudioLayer::World, paused || inBackground || timeStands);
    mixer.SetHeld(AudioLayer::Music, paused || inBackground);
    mixer.SetHeld(AudioLayer::Interface, inBackground);
}

void AudioListener::RunFrame(float realSeconds) {
    const AudioWork work;
    const bool stands = Time::Scale() == 0;
    if (stands != timeStands) {
        timeStands = stands;
        ApplyHolds();
    }
    // Emptied before the return, so LastMix shows nothing once a device mixes.
    mix.clear();
    if (speaker && speaker->HasDevice()) return;
    // A frame of 1/60 s is 735 samples.
    const auto samples = static_cast<std::size_t>(std::lround(realSeconds * AudioClip::SampleRate));
    // A game that asked for a speaker and found none has nobody to hear it.
    if (audible || !listened) return mixer.Advance(samples);
    mix.resize(samples);
    mixer.Render(mix);
}
