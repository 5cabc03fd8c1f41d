#pragma once

/// The cubic that runs from one value to another as `share` goes from 0 to 1, leaving and arriving at
/// the given rates.
template <class Value>
Value Hermite(const Value& from, const Value& leaving, const Value& to, const Value& arriving, float share) {
    const float left = 1 - share;
    return from + (to - from) * (share * share * (3 - 2 * share)) +
           (leaving * left - arriving * share) * (share * left);
}
