#pragma once

#include <coroutine>
#include <memory>
#include <utility>

/// What a suspended sequence waits for. Every wait lasts at least until the next frame or fixed step.
struct Wait {
    enum class Kind { ScaledTime, RealTime, FixedStep };

    Wait(Kind waitKind, float waitSeconds) : kind(waitKind), seconds(waitSeconds) {}

    Kind kind;
    float seconds;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
/// Goes on at time scale 0 too.
inline Wait NextFrame() {
    return RealSeconds(0);
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep, 0};
}

/// A timed sequence: a coroutine that `Component::StartSequence` runs. It may `co_await` the waits above.
/// Write it as a member function that takes its arguments by value: references, and a lambda's
/// captures, are gone by the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait = NextFrame();
    };

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

    /// Runs to the next wait and returns it; null when the sequence has ended.
    const Wait* Resume() {
        coroutine.resume();
        return coroutine.done() ? nullptr : &coroutine.promise().wait;
    }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Sequence(Handle handle) : coroutine(handle) {}

    Handle coroutine;
};

struct RunningSequence;

/// Stops a sequence. Harmless when empty or when the sequence has ended.
class SequenceHandle {
public:
    SequenceHandle() = default;

    bool IsRunning() const;
    /// A sequence that stops itself still runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;

    std::weak_ptr<RunningSequence> sequence;
};
