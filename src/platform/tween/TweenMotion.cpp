/*
 * Blends linearly between two values, in double precision and on all four channels, leaving the
 * reading and writing to derived classes.
 */
#include "platform/tween/TweenMotion.h"

#include <stdexcept>

void TweenMotion::StartFrom(const TweenValue&) {
    throw std::logic_error("This kind of tween cannot be given a start value");
}

void StraightMotion::Begin(bool relative) {
    if (!startGiven) from = Read();
    // Must follow the read above, since the offset counts from the final start: from 2 with an
    // offset of 3 ends at 5.
    if (relative) to.channels += from.channels;
}

void StraightMotion::Apply(double share) {
    TweenValue value;
    // The share is not clamped, so overshoot works: 1.5 between 2 and 4 gives 5.
    value.channels = from.channels * (1 - share) + to.channels * share;
    Write(value);
}

void StraightMotion::StartFrom(const TweenValue& start) {
    from = start;
    startGiven = true;
    Write(start);
}

ValueMotion::ValueMotion(std::function<TweenValue()> getter, std::function<void(const TweenValue&)> setter,
                         const TweenValue& end)
    : StraightMotion(end), get(std::move(getter)), set(std::move(setter)) {}
