#pragma once

#include "framework/audio/HeldSound.h"

enum class AudioType;  // framework/types/AudioType.h

/// The game's way to make a sound heard. Each kind's clip, level, priority and whether it belongs to the
/// world or to the interface are authored with its recipe in `assets/audio/`: a world sound holds while the
/// game is stopped, an interface sound plays on. With the Sound switch off, nothing is heard.
///
/// Nothing here throws or holds a frame: a kind whose recipe cannot be read or made stays silent, and the
/// log says why once. So a rule that changes the game and asks for a sound changes the game first.
namespace GameSound {

/// Starts the clip of `type` within this frame. `scaleStep` raises it by that many steps of a major scale
/// (negative lowers it), two octaves at most, and a kind that climbs (a multi-kill's hits) on past them in
/// smaller steps (`ScaleStep`): each hit of a throw sounds higher than the one before, and a big boss can
/// sound lower than a small one.
/// A burst of one kind is heard as one voice that grows, and past the voice limit the least important voice
/// gives way.
void Play(AudioType type, int scaleStep = 0);

/// Starts the clip of `type`, raised by `scaleStep` as `Play` does, for an event that lasts: the stretch its
/// recipe's `sustain` names repeats until the sound is let go, or by itself for its recipe's
/// `sustainLimit` at most. Holds nothing when nothing was started.
[[nodiscard]] HeldSound Hold(AudioType type, int scaleStep = 0);

/// Reads how every kind is played and starts making the clips, so that no first play of a kind reads or
/// waits. Any number of calls do it once for each assets folder.
void Prepare();
/// `Prepare`, and waits until every clip is made, as long as `ClipLibrary`'s patience allows: a run that is
/// heard from its first frame then sounds the same every time, its music included.
void PrepareAll();

/// Crossfades to the loop of `type`, unless it already plays; `Default` fades the music out.
void PlayMusic(AudioType type);
/// The loop that plays or is fading in, or `Default`.
AudioType CurrentMusic();

}  // namespace GameSound
