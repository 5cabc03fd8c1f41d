/*
 * Makes random numbers, points and identifiers that repeat for a given seed. A generator steps its
 * state and scrambles it into 64 bits, from which ranges and points are shaped. A separate source
 * seeds new generators and makes identifiers, so gameplay draws from the shared generator never
 * shift it.
 */
#include "platform/core/Random.h"

std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    // Worked out in 64 bits, as the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    // With `min` above `max` it counts down and still leaves out `max`: Range(5, 2) gives 5, 4 or
    // 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    constexpr int MantissaBits = 24;
    // A float holds 24 bits exactly, so the largest draw stays below 1 and is not rounded up to
    // it.
    return static_cast<float>(NextBits() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Throwing away the cube's corners keeps the spread even, at the price of a varying number
        // of draws.
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height gives an even spread.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

int UniqueId::Hash() const {
    const std::uint64_t folded = high ^ low;
    return static_cast<int>(folded ^ (folded >> 32));
}

namespace Random {
namespace {

RandomGenerator source;
RandomGenerator shared;

}  // namespace

void SeedSource(std::uint64_t seed) {
    source = RandomGenerator(seed);
    // Uses the source's first draw, so the order of later calls for generators and identifiers
    // decides what each receives.
    shared = NewGenerator();
}

RandomGenerator& Shared() {
    return shared;
}

void ReseedShared(int seed) {
    shared = RandomGenerator(static_cast<std::uint64_t>(seed));
}

RandomGenerator NewGenerator() {
    return RandomGenerator(source.NextBits());
}

UniqueId NewUniqueId() {
    return {source.NextBits(), source.NextBits()};
}

}  // namespace Random
