/*
 * Holds one voice at a time by its id, where 0 means none, so Play stops the earlier one first.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"

void AudioSource::Play() {
    Stop();
    if (clip) voice = AudioListener::Start({.clip = clip, .layer = layer, .level = volume});
}

void AudioSource::Stop() {
    if (voice) AudioListener::Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
    return voice && AudioListener::IsPlaying(voice);
}
