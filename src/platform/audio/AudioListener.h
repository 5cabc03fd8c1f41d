#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/scene/Ref.h"

class AudioSource;

/// Mixes the playing sources, a frame's worth at a time, and hands the result to the speaker. Sources
/// advance with the frames, so they behave the same with no speaker.
class AudioListener : public EngineService<AudioListener> {
public:
    /// The speaker is opened when the first sound plays.
    explicit AudioListener(bool useDevice);
    ~AudioListener();

    /// In 0..1.
    static float Volume() { return Current().volume; }
    static void SetVolume(float level);
    /// While paused, every source holds its place.
    static bool IsPaused() { return Current().paused; }
    static void SetPaused(bool on) { Current().paused = on; }

    /// The samples of the last frame; empty when nothing played.
    std::span<const float> LastMix() const { return mix; }

    void Add(AudioSource& source);
    void RunFrame(float realSeconds);

private:
    class Speaker;

    std::vector<Ref<AudioSource>> sources;
    std::vector<float> mix;
    std::unique_ptr<Speaker> speaker;
    float volume = 1;
    bool paused = false;
    bool audible;
};
