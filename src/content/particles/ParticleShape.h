#pragma once

#include "platform/render/effects/ParticleSettings.h"

/// The pictures of sprites/effects/Particles.svg, row by row. All but the coin are grey,
/// and take the particle's colour.
// clang-format off
enum class ParticleShape {
    Puff, Flame, Spark, Star, Twinkle, Burst,
    Ring, Glow, Rock, Shard, Coin, Heart,
    Drop, Splat, Bolt, Crack, Splinter, Arrow,
    Plus, Rune, Bubble, Paper, Snowflake, Gem,
};
// clang-format on

/// All share one texture, so any number of effects take few draw calls.
ParticleSprite SpriteOf(ParticleShape shape);
