#pragma once

#include <memory>
#include <string>

#include "platform/audio/Mixer.h"

enum class AudioType;  // framework/types/AudioType.h

/// How one kind of sound is played: its clip and the numbers its recipe gives beside the parts.
struct SoundCue {
    /// The cue of `type`, read once for the assets folder; one without a recipe, or with one that cannot be
    /// read, has no clip.
    static SoundCue& Of(AudioType type);
    /// From the recipe "assets/audio/<name>.json". Throws `AssetError`.
    static SoundCue Read(const std::string& name);

    /// Waits for it to be made, the first time.
    const std::shared_ptr<const AudioClip>& Clip();
    /// None while it is still being made.
    const std::shared_ptr<const AudioClip>& ClipIfMade();

    std::string name;  ///< Empty for a kind without a recipe.
    AudioLayer layer = AudioLayer::World;
    float level = 1;
    int priority = 0;
    float pitchSpread = 0.3f;  ///< Semitones either way, drawn anew on every play.
    float levelSpread = 0.1f;  ///< A share either way.
    /// Its scale steps are the notes of a climb (a throw's hits), each heard on its own. Those of any other
    /// kind are a voice (a big boss sounds lower), and its starts close together are one burst whatever their
    /// step: four bosses blown away at once are one great fall, not four that bury one another.
    bool climbs = false;
    /// Seconds of the clip that repeat while its event lasts, when it is held; none when equal.
    float sustainFrom = 0;
    float sustainTo = 0;
    /// Seconds that stretch repeats at most, after which the sound lets go by itself: the end of one whose
    /// event is never seen to end.
    float sustainLimit = VoiceStart::LongestSustain;

private:
    std::shared_ptr<const AudioClip> clip;
};
