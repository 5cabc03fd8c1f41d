/*
 * Turns changes of a component's state into callbacks. RefreshState compares what should run with
 * `running` and calls what is due, while Stop ends the component for good. Both set their flags
 * before the callback, so a nested call sees the new state.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Callbacks.h"
#include "platform/scene/Scene.h"
#include "platform/time/Scheduler.h"

void Component::SetEnabled(bool on) {
    enabled = on;
    if (!IsDestroyed()) RefreshState();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (IsDestroyed() || !object->IsActiveInHierarchy()) return {};
    std::erase_if(sequences, [](const SequenceHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, because its first stretch may already deactivate the object.
    const SequenceHandle handle = Scheduler::Current().Add(*this, std::move(sequence));
    sequences.push_back(handle);
    Scheduler::Begin(handle);
    return handle;
}

void Component::StopAllSequences() {
    // Emptied first, so that the loop does not walk a list that stopping a sequence might change.
    for (SequenceHandle& handle : std::exchange(sequences, {})) handle.Stop();
}

void Component::RefreshState() {
    Scene& scene = Scene::Current();
    if (!created) {
        if (scene.IsWiring() || !object->IsActiveInHierarchy()) return;
        created = true;
        RunGuarded(this, [this] { OnCreate(); });
    }
    if (!object->IsActiveInHierarchy()) StopAllSequences();

    // Read only now, because OnCreate may have disabled the component, deactivated its object or
    // destroyed it.
    const bool shouldRun = enabled && object->IsActiveInHierarchy() && !IsDestroyed();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running && !started) scene.AwaitFirstFrame(*this);
    RunGuarded(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Stop() {
    enabled = false;
    if (std::exchange(running, false)) RunGuarded(this, [this] { OnDisable(); });
    if (created) RunGuarded(this, [this] { OnDestroy(); });
    StopAllSequences();
}
