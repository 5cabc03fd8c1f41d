/*
 * Runs waiting sequences and deferred calls once their deadlines have passed. A deadline is taken
 * when the wait begins and checked against the frame or step count as well as the time, so work
 * started during a pass is not due in that pass. RunFrame resumes sequences, then runs calls, then
 * drops what has ended. Stopping or aborting only sets a flag, and the record leaves its list
 * later.
 */
#include "platform/time/Scheduler.h"

#include <optional>

#include "platform/scene/Callbacks.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {

/// The moment at which a wait is over.
class Deadline {
public:
    explicit Deadline(const Wait& wait) : kind(wait.kind), time(Now() + wait.seconds), startedAt(Tick()) {}

    bool HasPassed(bool inFixedStep) const {
        // Fixed-step waits pass only in the fixed-step pass, the others only in the frame pass.
        // The tick comparison holds a wait of zero seconds over to the next tick.
        if (inFixedStep != (kind == Wait::Kind::FixedStep) || Tick() == startedAt) return false;
        // Holds back even a wait that fell due in this frame, if the scale drops to 0 before the
        // check.
        if (kind == Wait::Kind::ScaledTime && Time::Scale() == 0) return false;
        // The margin keeps rounding from adding a frame to a wait of a whole number of frames.
        return Now() >= time - 1e-5;
    }

private:
    double Now() const { return kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now(); }
    std::int64_t Tick() const {
        return kind == Wait::Kind::FixedStep ? Clock::Current().StepCount() : Clock::Current().FrameCount();
    }

    // Declared first because Now and Tick, which set the two fields below, read it.
    Wait::Kind kind;
    double time;
    std::int64_t startedAt;
};

}  // namespace

struct RunningSequence {
    RunningSequence(Component& component, Sequence sequence) : owner(component), body(std::move(sequence)) {}

    void Resume() {
        const Wait* wait = nullptr;
        // The pointer stays null when the body throws, as it does when the body ends; such a
        // coroutine must not be resumed again.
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
    /// The deadline is set anew by each use.
    void Reset() {
        action = nullptr;
        doomed.reset();
        ended = false;
    }

    Deadline deadline{NextFrame()};
    std::function<void()> action;
    std::optional<Ref<SceneObject>> doomed;  ///< Destroyed in place of an action.
    bool ended = false;
    std::uint32_t generation = 0;
};

bool SequenceHandle::IsRunning() const {
    const auto running = sequence.lock();
    return running && !running->ended;
}

void SequenceHandle::Stop() {
    // Stop may be called from inside Resume, so the coroutine is only marked, not destroyed;
    // Resume leaves the mark set.
    if (const auto running = sequence.lock()) running->ended = true;
}

bool DeferredCall::IsPending() const {
    const auto pending = call.Lock();
    return pending && !pending->ended;
}

void DeferredCall::Abort() {
    if (const auto pending = call.Lock()) pending->ended = true;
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
    // Needs a handle whose sequence is still listed, as lock gives null for any other.
    handle.sequence.lock()->Resume();
}

DeferredCall Scheduler::Add(float seconds, std::function<void()> action) {
    DeferredCall handle;
    Enqueue(seconds, handle).action = std::move(action);
    return handle;
}

DeferredCall Scheduler::AddDestruction(float seconds, const Ref<SceneObject>& object) {
    DeferredCall handle;
    Enqueue(seconds, handle).doomed = object;
    return handle;
}

PendingCall& Scheduler::Enqueue(float seconds, DeferredCall& handle) {
    const auto& call = spareCalls.AddTo(calls);
    call->deadline = Deadline(Seconds(seconds));
    handle.call = PooledHandle<PendingCall>(call);
    return *call;
}

void Scheduler::RunFrame() {
    ResumeDue(false);
    RunDueCalls();
    ForgetEnded();
}

// Both loops go by index, because what they run may start more.
void Scheduler::ResumeDue(bool fixedStep) {
    for (std::size_t index = 0; index < sequences.size() && !IsSceneLeaving(); ++index) {
        // The reference survives a sequence started by the body, since a growing list moves only
        // the pointers.
        RunningSequence& sequence = *sequences[index];
        if (!sequence.ended && sequence.deadline.HasPassed(fixedStep)) sequence.Resume();
    }
}

void Scheduler::RunDueCalls() {
    for (std::size_t index = 0; index < calls.size() && !IsSceneLeaving(); ++index) {
        PendingCall& call = *calls[index];
        if (call.ended || !call.deadline.HasPassed(false)) continue;
        // Marked first, so that the call no longer counts as pending inside its own action.
        call.ended = true;
        if (call.doomed) {
            Destroy(*call.doomed);
        } else {
            RunGuarded(nullptr, call.action);
        }
    }
}

void Scheduler::ForgetEnded() {
    std::erase_if(sequences, [](const auto& sequence) { return sequence->ended; });
    spareCalls.TakeBackEnded(calls, [](const PendingCall& call) { return call.ended; });
}

void Scheduler::LeaveScene() {
    calls.clear();
    ForgetEnded();
}
