#pragma once

#include <cstdint>

#include "platform/math/Math.h"

/// A small-state generator (SplitMix64): seeding it costs nothing, and every platform draws alike.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// A 128-bit unique identifier.
struct UniqueId {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    int Hash() const;
    auto operator<=>(const UniqueId&) const = default;
};

/// All chance in the game. Everything here derives from the one seed given to `SeedSource`.
namespace Random {

void SeedSource(std::uint64_t seed);

/// The generator that gameplay draws from.
RandomGenerator& Shared();
void ReseedShared(int seed);

/// A private generator whose draws leave the shared one alone.
RandomGenerator NewGenerator();
UniqueId NewUniqueId();

inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
/// From `range.x` to `range.y`.
inline float Range(Vec2 range) {
    return Range(range.x, range.y);
}
inline float Value() {
    return Shared().Value();
}

}  // namespace Random
