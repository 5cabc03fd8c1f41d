/*
 * Turns a kind of sound into a playing voice. Short sounds and held ones share `Start`, which
 * looks up the kind's cue, varies pitch and level a little and hands the clip to the listener.
 * Music takes its own path: one remembered loop, crossfaded on a change and asked for again until
 * its clip is ready. Faults stop at `WithoutFault`, so callers only ever see a silent result.
 */
#include "framework/audio/GameSound.h"

#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "foundation/enums/EnumExt.h"
#include "framework/audio/ScaleStep.h"
#include "framework/audio/SoundCue.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioWork.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/EngineReset.h"
#include "platform/core/MessageLog.h"
#include "platform/core/Random.h"
#include "platform/storage/Assets.h"

namespace {

/// Seconds over which one loop gives way to the next.
constexpr float MusicFade = 1.2f;

// Fixed, so that the same sequence of sounds varies the same way in every run.
constexpr std::uint64_t VariationSeed = 0x50D;

// A `type` with `voice` 0 is a loop that was asked for but has not started, for instance because
// its clip is still being made.
struct Music {
    AudioType type = AudioType::Default;
    VoiceId voice = 0;
};

Music music;
/// Sounds vary by their own chance, so that hearing them changes nothing in the game.
RandomGenerator variation(VariationSeed);

// Both go back together: a remembered voice from before the reset would make `PlayMusic` believe
// its loop still plays.
const EngineReset startAfresh([] {
    music = {};
    variation = RandomGenerator(VariationSeed);
});

/// Asking for a sound never changes the game: a fault in making or starting it is told once, and the caller
/// goes on.
template <class Action>
void WithoutFault(Action&& action) {
    static bool told = false;
    try {
        action();
    } catch (const std::exception& error) {
        if (!std::exchange(told, true))
            MessageLog::Error(fmt::format("A sound could not be played: {}", error.what()));
    }
}

// Returns 0 when the Sound switch is off, the kind has no clip or a fault was caught; `voice` is
// only set by a start that succeeded.
VoiceId Start(AudioType type, int scaleStep, bool held) {
    const AudioWork work;
    if (PrefManager::GetSound() == 0) return 0;
    VoiceId voice = 0;
    WithoutFault([&] {
        SoundCue& cue = SoundCue::Of(type);
        if (!cue.Clip()) return;
        const float spread = ScaleStep::Spread(scaleStep, cue.pitchSpread, cue.climbs);
        // Twelve semitones double the playback rate: the `exp2` below turns 12 into 2 and -12 into
        // 0.5.
        const float semitones =
            ScaleStep::Semitones(scaleStep, cue.climbs) + variation.Range(-spread, spread);
        voice = AudioListener::Start(
            {.clip = cue.Clip(),
             .layer = cue.layer,
             .level = cue.level * (1 + variation.Range(-cue.levelSpread, cue.levelSpread)),
             .rate = std::exp2(semitones / 12),
             .priority = cue.priority,
             .kind = static_cast<int>(type),
             .step = cue.climbs ? scaleStep : 0,
             .climbs = cue.climbs,
             .sustainFrom = held ? cue.sustainFrom : 0,
             .sustainTo = held ? cue.sustainTo : 0,
             .sustainLimit = cue.sustainLimit});
    });
    return voice;
}

}  // namespace

namespace GameSound {

void Prepare() {
    static std::optional<std::uint64_t> prepared;
    // Stores the current folder count and compares the one before: the first call finds `prepared`
    // empty and goes on, and so does a call after the folder has changed.
    if (std::exchange(prepared, Assets::FolderChanges()) == Assets::FolderChanges()) return;
    std::vector<std::string> names;
    for (const AudioType type : Varnook::EnumExt::Values<AudioType>())
        if (const SoundCue& cue = SoundCue::Of(type); !cue.name.empty()) names.push_back(cue.name);
    ClipLibrary::Prepare(names);
}

void PrepareAll() {
    // Sets off every clip first, so that the others are already in the making while the loop waits
    // for one.
    Prepare();
    for (const AudioType type : Varnook::EnumExt::Values<AudioType>()) SoundCue::Of(type).Clip();
}

void Play(AudioType type, int scaleStep) {
    Start(type, scaleStep, false);
}

HeldSound Hold(AudioType type, int scaleStep) {
    return HeldSound(Start(type, scaleStep, true));
}

// A loop still being made starts when it is ready, at a later call.
void PlayMusic(AudioType type) {
    const AudioWork work;
    // The same type with no voice falls through, which is how a loop that was not ready gets
    // another try.
    if (type == music.type && (music.voice || type == AudioType::Default)) return;
    // The old loop fades even if the new one is not ready yet, so there can be silence in between.
    if (type != music.type) AudioListener::Stop(std::exchange(music.voice, 0), MusicFade);
    music.type = type;
    WithoutFault([&] {
        SoundCue& cue = SoundCue::Of(type);
        if (!cue.ClipIfMade()) return;
        music.voice = AudioListener::Start({.clip = cue.ClipIfMade(),
                                            .layer = AudioLayer::Music,
                                            .level = cue.level,
                                            .priority = cue.priority,
                                            .kind = static_cast<int>(type),
                                            .loop = true,
                                            .fadeIn = MusicFade});
    });
}

AudioType CurrentMusic() {
    return music.type;
}

}  // namespace GameSound
