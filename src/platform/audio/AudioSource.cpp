#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"

void AudioSource::Play() {
    if (!clip) return;
    position = 0;
    playing = true;
    AudioListener::Current().Add(*this);
}

void AudioSource::MixInto(std::span<float> mix) {
    const std::size_t length = clip ? clip->samples.size() : 0;
    for (std::size_t index = 0; index < mix.size() && position < length; ++index)
        mix[index] += clip->samples[position++] * volume;
    playing = position < length;
}
