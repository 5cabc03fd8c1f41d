#pragma once

#include <utility>

#include "platform/audio/VoiceId.h"

/// The one owner of a sound that lasts while its event does (`GameSound::Hold`). It lets go when it is
/// released, replaced or destroyed, whichever comes first: so an owner that ends, however it ends, leaves
/// nothing sounding. Once let go, the sound plays on through its own ending as it fades.
class HeldSound {
public:
    HeldSound() = default;
    /// Takes over `voice`, a sustained voice of the listener's mixer; 0 is none.
    explicit HeldSound(VoiceId voice) : voice(voice) {}
    HeldSound(HeldSound&& other) noexcept : voice(std::exchange(other.voice, 0)) {}
    /// Lets go of the sound it held before.
    HeldSound& operator=(HeldSound&& other) noexcept;
    HeldSound(const HeldSound&) = delete;
    HeldSound& operator=(const HeldSound&) = delete;
    ~HeldSound() { Release(); }

    /// Seconds over which a sound that is let go fades, while its own ending plays.
    static constexpr float ReleaseFade = 0.15f;

    /// Lets go, if it holds one, and fades over `fadeSeconds`. It then holds none.
    void Release(float fadeSeconds = ReleaseFade) noexcept;
    /// It holds a sound, which may since have given way to more important ones.
    explicit operator bool() const { return voice != 0; }
    VoiceId Voice() const { return voice; }

private:
    VoiceId voice = 0;
};
