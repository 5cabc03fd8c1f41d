#include "platform/time/Scheduler.h"

#include "platform/scene/Callbacks.h"
#include "platform/scene/Component.h"
#include "platform/time/Time.h"

namespace {

/// The moment at which a wait is over.
class Deadline {
public:
    explicit Deadline(const Wait& wait) : kind(wait.kind), time(Now() + wait.seconds), startedAt(Tick()) {}

    bool HasPassed(bool inFixedStep) const {
        if (inFixedStep != (kind == Wait::Kind::FixedStep) || Tick() == startedAt) return false;
        if (kind == Wait::Kind::ScaledTime && Time::Scale() == 0) return false;
        // The margin keeps rounding from adding a frame to a wait of a whole number of frames.
        return Now() >= time - 1e-5;
    }

private:
    double Now() const { return kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now(); }
    std::int64_t Tick() const {
        return kind == Wait::Kind::FixedStep ? Clock::Current().StepCount() : Clock::Current().FrameCount();
    }

    Wait::Kind kind;
    double time;
    std::int64_t startedAt;
};

}  // namespace

struct RunningSequence {
    RunningSequence(Component& component, Sequence sequence) : owner(component), body(std::move(sequence)) {}

    void Resume() {
        const Wait* wait = nullptr;
        RunGuarded(&*owner, [&] { wait = body.Resume(); });
        if (wait) {
            deadline = Deadline(*wait);
        } else {
            ended = true;
        }
    }

    Ref<Component> owner;
    Sequence body;
    Deadline deadline{NextFrame()};
    bool ended = false;
};

struct PendingCall {
    Deadline deadline;
    std::function<void()> action;
    bool ended = false;
};

bool SequenceHandle::IsRunning() const {
    const auto running = sequence.lock();
    return running && !running->ended;
}

void SequenceHandle::Stop() {
    if (const auto running = sequence.lock()) running->ended = true;
}

bool DeferredCall::IsPending() const {
    const auto pending = call.lock();
    return pending && !pending->ended;
}

void DeferredCall::Abort() {
    if (const auto pending = call.lock()) pending->ended = true;
}

DeferredCall Defer(float seconds, std::function<void()> action) {
    return Scheduler::Current().Add(seconds, std::move(action));
}

SequenceHandle Scheduler::Add(Component& owner, Sequence sequence) {
    SequenceHandle handle;
    handle.sequence = sequences.emplace_back(std::make_shared<RunningSequence>(owner, std::move(sequence)));
    return handle;
}

void Scheduler::Begin(const SequenceHandle& handle) {
    handle.sequence.lock()->Resume();
}

DeferredCall Scheduler::Add(float seconds, std::function<void()> action) {
    DeferredCall handle;
    handle.call = calls.emplace_back(
        std::make_shared<PendingCall>(PendingCall{Deadline(Seconds(seconds)), std::move(action)}));
    return handle;
}

void Scheduler::RunFrame() {
    ResumeDue(false);
    RunDueCalls();
    ForgetEnded();
}

// Both loops go by index, because what they run may start more.
void Scheduler::ResumeDue(bool fixedStep) {
    for (std::size_t index = 0; index < sequences.size() && !IsSceneLeaving(); ++index) {
        RunningSequence& sequence = *sequences[index];
        if (!sequence.ended && sequence.deadline.HasPassed(fixedStep)) sequence.Resume();
    }
}

void Scheduler::RunDueCalls() {
    for (std::size_t index = 0; index < calls.size() && !IsSceneLeaving(); ++index) {
        PendingCall& call = *calls[index];
        if (call.ended || !call.deadline.HasPassed(false)) continue;
        call.ended = true;
        RunGuarded(nullptr, call.action);
    }
}

void Scheduler::ForgetEnded() {
    const auto hasEnded = [](const auto& work) { return work->ended; };
    std::erase_if(sequences, hasEnded);
    std::erase_if(calls, hasEnded);
}

void Scheduler::LeaveScene() {
    calls.clear();
    ForgetEnded();
}
