#pragma once

#include <cstddef>

#include "platform/storage/JsonNode.h"

/// What a real sound reaches, and so what a recipe or score may ask for. Each key's own range is given
/// where it is read, with `JsonNode::Within`; these are the ranges that many keys share.
namespace RecipeLimits {

/// Of an effect, and of one part of an instrument: start, repeats and length together.
constexpr double ClipSeconds = 10;
/// Of a score's loop.
constexpr double LoopSeconds = 300;
/// Hertz, or in a score a multiple of the note's pitch.
constexpr double LowestPitch = 0.05;
constexpr double HighestPitch = 20000;
/// A factor of loudness; every clip is scaled to one peak after it is made.
constexpr double LoudestLevel = 4;
/// Samples worked out for one clip, counting every partial of every repeat of every note at its whole length:
/// about a second of the worker's time, ten times what the richest loop shipped needs.
constexpr double MostWork = 1.5e8;

/// A count of samples, already rounded as its caller needs, as a size. Throws `std::length_error` for one
/// beyond any clip that the limits above allow (NaN included), so that no size is ever made from an overflow.
std::size_t Samples(double count);

}  // namespace RecipeLimits
