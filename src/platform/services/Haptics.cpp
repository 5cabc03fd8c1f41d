/*
 * Counts each tap while enabled and plays it on the motor if there is one. The impact is the index
 * into both the counters and the rumble table: `Medium` is 1, so it plays strength 0.6 for 25
 * milliseconds.
 */
#include "platform/services/Haptics.h"

#include <SDL.h>

namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

/// By `HapticImpact`.
constexpr std::array<Rumble, 3> Rumbles{{{0.3f, 15}, {0.6f, 25}, {1, 40}}};

}  // namespace

class Haptics::Motor {
public:
    Motor() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (started && SDL_NumHaptics() > 0) device = SDL_HapticOpen(0);
        ready = device && SDL_HapticRumbleInit(device) == 0;
    }
    ~Motor() {
        // The device must be closed before its subsystem is shut down.
        if (device) SDL_HapticClose(device);
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(Rumble rumble) {
        if (ready) SDL_HapticRumblePlay(device, rumble.strength, rumble.milliseconds);
    }

private:
    bool started;
    SDL_Haptic* device = nullptr;
    bool ready = false;
};

Haptics::Haptics(bool useDevice) : motor(useDevice ? std::make_unique<Motor>() : nullptr) {}

// Defined here because destroying the `unique_ptr` needs the complete `Motor`.
Haptics::~Haptics() = default;

void Haptics::Play(HapticImpact impact) {
    Haptics& self = Current();
    if (!self.enabled) return;
    const auto index = static_cast<std::size_t>(impact);
    ++self.played.at(index);
    if (self.motor) self.motor->Play(Rumbles.at(index));
}
