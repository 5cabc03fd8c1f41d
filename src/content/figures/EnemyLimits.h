#pragma once

/// What the game can play, and so what an enemy's numbers in assets/enemies/ may ask for. Each key's own
/// range is given where it is read, with `JsonNode::Within`; these are the ranges that many keys share. Each
/// lets every shipped value through with room to spare.
namespace EnemyLimits {

/// Walking speeds, where 2 is one unit a second. Slower, an enemy would not reach the base along the
/// longest road within the five minutes that a wave may last; faster, it would cross the field between two
/// throws.
constexpr double SlowestSpeed = 0.5;
constexpr double FastestSpeed = 30;

/// Seconds between a boss's attacks, throws or calls. Sooner, its props and followers would pile up faster
/// than any throw clears them; later, it would never act within a wave.
constexpr double ShortestWait = 0.25;
constexpr double LongestWait = 60;

/// Enemies that a boss lets out at once, props that it throws at once, or figures that it is made of. Each
/// is a figure or body of its own, so many more would eat the frame and the memory of a wave.
constexpr double MostAtOnce = 24;
/// Passes of a clip, or throws, that a boss waits for before it goes on.
constexpr double MostLoops = 20;

/// Clip speeds, 1 being as designed. Slower, a boss's attack would outlast its wave; faster, no one could
/// see it coming.
constexpr double SlowestClip = 0.05;
constexpr double FastestClip = 10;

/// An impulse or spin past this flings a piece out of sight at once, and one without bound breaks the
/// physics step.
constexpr double StrongestPush = 100;

/// Damage to the base, whose full health is 100: ten times what ends a wave at one blow.
constexpr double MostDamage = 1000;

}  // namespace EnemyLimits
