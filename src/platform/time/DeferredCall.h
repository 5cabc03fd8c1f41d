#pragma once

#include <functional>
#include <memory>

#include "platform/core/RecordPool.h"

struct PendingCall;

/// Aborts a deferred call. Harmless when empty or when the call has run. Dropping it aborts nothing.
class DeferredCall {
public:
    DeferredCall() = default;

    bool IsPending() const;
    void Abort();

private:
    friend class Scheduler;

    PooledHandle<PendingCall> call;
};

/// Runs `action` after that many scaled seconds, in a later frame. The call belongs to the scene: it
/// outlives its caller, and ends with a scene load.
DeferredCall Defer(float seconds, std::function<void()> action);
