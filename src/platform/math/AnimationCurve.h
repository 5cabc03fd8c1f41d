#pragma once

#include <initializer_list>
#include <vector>

/// A smooth curve through keys, for authored eases and for values over a particle's life.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    /// The keys are in order of time. The curve never overshoots them, and two make a straight line.
    AnimationCurve(std::initializer_list<Key> list) : AnimationCurve(std::vector<Key>(list)) {}
    explicit AnimationCurve(std::vector<Key> list);

    const std::vector<Key>& Keys() const { return keys; }
    /// Holds the first and last values outside the keys; 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
    std::vector<float> slopes;
};
