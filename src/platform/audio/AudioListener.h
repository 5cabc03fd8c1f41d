#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/core/EngineService.h"

/// The one way to the mixer. With a speaker, the speaker's own thread mixes as it needs samples, so a slow
/// frame never breaks the sound and a sound starts within one device buffer (12 ms) of being asked for.
/// Without one (or on a machine without sound), each frame mixes its own length of samples, from the first of
/// which a sound started in the frame is heard; `LastMix` shows them, and runs repeat exactly.
class AudioListener : public EngineService<AudioListener> {
public:
    /// The speaker is opened when the first sound plays.
    explicit AudioListener(bool useDevice);
    ~AudioListener();

    /// Of everything, in 0..1; it changes within a few milliseconds.
    static float Volume() { return Current().volume; }
    static void SetVolume(float level);
    /// While paused, as while an advertisement is open, the world and the music hold their place.
    static bool IsPaused() { return Current().paused; }
    static void SetPaused(bool on);
    /// In the background everything holds its place.
    static void SetInBackground(bool on);
    static void SetLayerLevel(AudioLayer layer, float level);

    static VoiceId Start(VoiceStart start);
    static void Stop(VoiceId id, float fadeSeconds = 0.005f);
    static bool IsPlaying(VoiceId id);

    /// The samples of the last frame, when no speaker mixes and someone listens.
    std::span<const float> LastMix() const { return mix; }
    /// Without a speaker, whether anyone hears `LastMix` (at first, yes). While nobody does, each frame
    /// only moves every voice on, as mixing it would, and `LastMix` is empty.
    static void SetListened(bool on) { Current().listened = on; }

    /// While on, every voice that ends reports how far it stood over the rest of the mix.
    static void SetTracing(bool on);
    static std::vector<VoiceReport> TakeReports();
    /// The limiter's mean lowering of the mix while tracing, in decibels.
    static double MeanLimiting();
    /// The deepest it went while tracing, in decibels.
    static double DeepestLimiting();
    /// How far the music was lowered under the other layers, on the mean, while tracing, in decibels.
    static double MeanMusicDuck();

    /// Holds the world while time stands still, and mixes the frame when there is no speaker.
    void RunFrame(float realSeconds);

private:
    class Speaker;
    class Guard;

    void ApplyHolds();

    Mixer mixer;
    std::vector<float> mix;
    std::unique_ptr<Speaker> speaker;
    float volume = 1;
    bool paused = false;
    bool inBackground = false;
    bool timeStands = false;
    bool listened = true;
    bool audible;
};
