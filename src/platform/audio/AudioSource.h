#pragma once

#include "platform/audio/Mixer.h"
#include "platform/scene/Component.h"

/// Plays one clip through the listener until it ends or the source is disabled.
class AudioSource : public Component {
public:
    /// From the start. Without a clip, nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    AudioLayer layer = AudioLayer::World;

private:
    VoiceId voice = 0;
};
