/*
 * Evaluates a smooth curve through timed keys. The constructor works out one slope per key, and
 * `Evaluate` finds the two keys around a time and joins them with a Hermite cubic. Slopes are
 * computed once, so the keys must not change afterwards.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>

#include "platform/math/Hermite.h"

namespace {

float SlopeBetween(const AnimationCurve::Key& from, const AnimationCurve::Key& to) {
    // Keys at the same time would otherwise divide by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean, level at a peak, keeps each span between the values of its two keys.
float BlendSlopes(float before, float after) {
    // Slopes of 1 and 3 blend to 1.5; slopes of opposite sign give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> list) : keys(std::move(list)), slopes(keys.size()) {
    for (std::size_t index = 1; index < keys.size(); ++index) {
        const float slope = SlopeBetween(keys[index - 1], keys[index]);
        // `slopes[index - 1]` still holds the slope of the span before it, left there by the last
        // round. The first key has no such span and takes its only slope whole.
        slopes[index - 1] = index == 1 ? slope : BlendSlopes(slopes[index - 1], slope);
        slopes[index] = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero even where
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Key& previous = keys[index - 1];
    const float span = next->time - previous.time;
    // Slopes are per unit of time, but the cubic runs over a share of 0 to 1, hence the factor
    // `span`.
    return Hermite(previous.value, slopes[index - 1] * span, next->value, slopes[index] * span,
                   (time - previous.time) / span);
}
