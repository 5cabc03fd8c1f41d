#include "platform/tween/TweenMotion.h"

#include <stdexcept>

void TweenMotion::StartFrom(const TweenValue&) {
    throw std::logic_error("This kind of tween cannot be given a start value");
}

ValueMotion::ValueMotion(std::function<TweenValue()> getter, std::function<void(const TweenValue&)> setter,
                         const TweenValue& end)
    : to(end), get(std::move(getter)), set(std::move(setter)) {}

void ValueMotion::Begin(bool relative) {
    if (!startGiven) from = get();
    if (relative) to.channels += from.channels;
}

void ValueMotion::Apply(double share) {
    TweenValue value;
    value.channels = from.channels * (1 - share) + to.channels * share;
    set(value);
}

void ValueMotion::StartFrom(const TweenValue& start) {
    from = start;
    startGiven = true;
    set(start);
}
