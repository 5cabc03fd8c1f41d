#include "framework/audio/HeldSound.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioWork.h"

HeldSound& HeldSound::operator=(HeldSound&& other) noexcept {
    if (this != &other) {
        Release();
        voice = std::exchange(other.voice, 0);
    }
    return *this;
}

// Without a listener there is no mixer, and so nothing left sounding.
void HeldSound::Release(float fadeSeconds) noexcept {
    const VoiceId held = std::exchange(voice, 0);
    if (held == 0 || !AudioListener::Exists()) return;
    const AudioWork work;
    AudioListener::Stop(held, fadeSeconds);
}
