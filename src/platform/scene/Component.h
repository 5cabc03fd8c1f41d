#pragma once

#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/time/Sequence.h"

class Collider;
class ComponentCast;
class SceneObject;

/// A part of a scene object. Game rules derive from `GameComponent`; only the platform's own parts
/// derive from this directly. Fields that a template wires are public.
class Component : public Entity {
public:
    /// Not available in the constructor.
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return *transform; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Created, enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Runs `sequence` to its first wait. It ends when this object is deactivated or destroyed, and
    /// does not start on an inactive one.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    // The object's queries of the same names; defined in SceneObject.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    /// Once, when the object is wired and first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update of either kind.
    virtual void OnFirstFrame() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// `other` has begun to touch one of this object's colliders, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. The whole hierarchy being destroyed is still intact.
    virtual void OnDestroy() {}

private:
    friend class ComponentCast;
    friend class Scene;
    friend class SceneObject;

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` is due.
    void RefreshState();
    void Stop();

    Ref<SceneObject> object;
    Transform* transform = nullptr;
    std::vector<SequenceHandle> sequences;
    int classSerial = 0;  ///< Of its concrete class, for `ComponentCast`.
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool hasUpdate = false;
    bool hasFixedUpdate = false;
};

/// Base of the components that hold game rules. A destroyed one stays in memory until its scene
/// unloads, so a tween's or deferred call's callback may capture `this` without further care.
class GameComponent : public Component {};
