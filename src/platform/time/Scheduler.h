#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/RecordPool.h"
#include "platform/scene/Ref.h"
#include "platform/time/DeferredCall.h"
#include "platform/time/Sequence.h"

class Component;
class SceneObject;

/// Resumes sequences and runs deferred calls, each in the order they were started.
class Scheduler : public EngineService<Scheduler> {
public:
    SequenceHandle Add(Component& owner, Sequence sequence);
    /// Runs a sequence just added to its first wait.
    static void Begin(const SequenceHandle& handle);
    DeferredCall Add(float seconds, std::function<void()> action);
    /// Destroys the object after that many scaled seconds, as a deferred call that needs no function.
    DeferredCall AddDestruction(float seconds, const Ref<SceneObject>& object);

    void RunFixedStep() { ResumeDue(true); }
    void RunFrame();
    /// Drops every deferred call, and the sequences of the components that have gone.
    void LeaveScene();

private:
    void ResumeDue(bool fixedStep);
    void RunDueCalls();
    void ForgetEnded();
    /// A cleared record at the end of the calls, due in that many scaled seconds.
    PendingCall& Enqueue(float seconds, DeferredCall& handle);

    std::vector<std::shared_ptr<RunningSequence>> sequences;
    std::vector<std::shared_ptr<PendingCall>> calls;
    RecordPool<PendingCall> spareCalls;
};
