#pragma once

#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

/// Plays one clip, in real time, until it ends or the source is disabled.
class AudioSource : public Component {
public:
    /// From the start. Without a clip, nothing.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    void OnDisable() override { Stop(); }

    /// Adds the next samples to `mix` and moves on.
    void MixInto(std::span<float> mix);

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;

private:
    std::size_t position = 0;
    bool playing = false;
};
