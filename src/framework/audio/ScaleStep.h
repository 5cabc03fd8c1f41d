#pragma once

/// The pitch of a step of the scale that sounds are raised by: a multi-kill climbs it, and a big boss sounds
/// lower than a small one.
namespace ScaleStep {

/// Steps of the major scale each way, two octaves: past them a big boss would rumble, and a voice would
/// chirp.
constexpr int FurthestStep = 14;
/// Semitones of each step a climb takes past the top of the scale, so that however long a throw is, each hit
/// still sounds higher than the one before without running away into a chirp.
constexpr float PastTheTop = 0.5f;

/// Semitones above the root. A climb goes on past `FurthestStep`; a voice stays within it.
float Semitones(int step, bool climbs);

/// Semitones either way that a play at `step` may stray by, at most `spread`. A climb strays by under a
/// quarter of the gap to either neighbour, so that no jitter undoes a step.
float Spread(int step, float spread, bool climbs);

}  // namespace ScaleStep
