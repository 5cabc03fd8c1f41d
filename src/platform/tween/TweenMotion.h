#pragma once

#include <functional>
#include <optional>

#include "platform/tween/TweenValue.h"

/// What a tween changes, apart from its timing.
class TweenMotion {
public:
    virtual ~TweenMotion() = default;

    /// Reads the start. With `relative`, the end was given as an offset from it.
    virtual void Begin(bool relative) = 0;
    /// `share` is 0 at the start and 1 at the end; overshoot and incremental loops take it further.
    virtual void Apply(double share) = 0;
    /// Throws for a motion that has no single start value.
    virtual void StartFrom(const TweenValue& start);
};

/// Runs straight from one value to another.
class ValueMotion : public TweenMotion {
public:
    ValueMotion(std::function<TweenValue()> getter, std::function<void(const TweenValue&)> setter,
                const TweenValue& end);

    void Begin(bool relative) override;
    void Apply(double share) override;
    void StartFrom(const TweenValue& start) override;

protected:
    TweenValue from;
    TweenValue to;
    bool startGiven = false;

private:
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
};
