#pragma once

#include <functional>
#include <memory>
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

/// Runs straight from one value to another, which the derived class reads and writes.
class StraightMotion : public TweenMotion {
public:
    explicit StraightMotion(const TweenValue& end) : to(end) {}

    void Begin(bool relative) override;
    void Apply(double share) override;
    void StartFrom(const TweenValue& start) override;

protected:
    virtual TweenValue Read() const = 0;
    virtual void Write(const TweenValue& value) const = 0;

    TweenValue from;
    TweenValue to;
    bool startGiven = false;
};

/// Reads and writes through a pair of functions.
class ValueMotion : public StraightMotion {
public:
    ValueMotion(std::function<TweenValue()> getter, std::function<void(const TweenValue&)> setter,
                const TweenValue& end);

private:
    TweenValue Read() const override { return get(); }
    void Write(const TweenValue& value) const override { set(value); }

    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
};

/// Reads and writes a value that it keeps alive. It needs no functions, and so allocates nothing.
template <class Value>
class FieldMotion final : public StraightMotion {
public:
    FieldMotion(std::shared_ptr<Value> tweened, Value end) : StraightMotion(end), field(std::move(tweened)) {}

private:
    TweenValue Read() const override { return *field; }
    void Write(const TweenValue& value) const override { *field = value.As<Value>(); }

    std::shared_ptr<Value> field;
};
