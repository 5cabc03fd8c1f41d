/*
 * Creates scene objects, attaches components to them and keeps the active state of a hierarchy
 * consistent. Both creation and attachment go through the current scene, which lists each new
 * object and is introduced to each new component. A change of the active flag or of the parent
 * ends in `RefreshActivity`, which settles the state of the whole subtree before it tells a single
 * component. The free functions at the end pass destruction on to the scene or, with a delay, to
 * the scheduler.
 */
#include "platform/scene/SceneObject.h"

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/scene/Scene.h"
#include "platform/time/Scheduler.h"

SceneObject& SceneObject::Create(std::string name) {
    auto owned = std::make_unique<SceneObject>(Key(), std::move(name));
    SceneObject& object = *owned;
    Scene::Current().objects.emplace_back(Adopt(std::move(owned)), &object);
    return object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    SceneObject& child = Create(std::move(childName));
    child.layer = layer;
    // The child keeps its local pose here, so `localPosition` counts from this object. Linking
    // also makes the child inactive when this object is.
    child.transform.SetParent(transform, false);
    child.transform.SetLocalPosition(localPosition);
    return child;
}

void SceneObject::SetActive(bool on) {
    if (IsDestroyed()) return;
    active = on;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole hierarchy learns its state first, so that every callback sees the same picture.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const auto& component : affected) {
        // A callback earlier in the list may have destroyed this component, so its handle is
        // tested again.
        if (component) component->RefreshState();
    }
}

// Reads the parent's state, so parents must be updated before their children. The walk stops where
// the result stays the same: below an object that is itself switched off, turning an ancestor on
// changes nothing.
void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool now = active && (!transform.Parent() || transform.Parent()->Object().activeInHierarchy);
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const auto& child : transform.Children()) child->Object().SpreadActivity(affected);
}

void SceneObject::Attach(std::unique_ptr<Component> owned, bool hasUpdate, bool hasFixedUpdate) {
    if (IsDestroyed())
        throw NullReferenceError(fmt::format("'{}' is destroyed and takes no component", name));
    Component& component = *owned;
    component.object = this;
    component.transform = &transform;
    component.hasUpdate = hasUpdate;
    component.hasFixedUpdate = hasFixedUpdate;
    components.emplace_back(Adopt(std::move(owned)), &component);
    // Comes last because creation callbacks can run inside this call, and they need the owner, the
    // transform and the list entry in place.
    Scene::Current().Introduce(component);
}

std::vector<Ref<SceneObject>> SceneObject::Hierarchy(bool includeInactive) const {
    std::vector<Ref<SceneObject>> found;
    AppendHierarchy(found, includeInactive);
    return found;
}

void SceneObject::AppendHierarchy(std::vector<Ref<SceneObject>>& found, bool includeInactive) const {
    found.emplace_back(transform.Object());
    for (const auto& child : transform.Children()) {
        // Tests the child's own flag, not its state in the hierarchy, so the active children of an
        // inactive starting object are still listed.
        if (includeInactive || child->Object().active)
            child->Object().AppendHierarchy(found, includeInactive);
    }
}

void Destroy(const Ref<SceneObject>& object) {
    if (object) Scene::Current().DestroyAtFrameEnd(object);
}

void Destroy(const Ref<SceneObject>& object, float afterSeconds) {
    Scheduler::Current().AddDestruction(afterSeconds, object);
}

void DestroyNow(const Ref<SceneObject>& object) {
    if (object) Scene::Current().DestroyNow(*object);
}

void DestroyComponent(const Ref<Component>& component) {
    if (component) Scene::Current().DestroyAtFrameEnd(component);
}

void DestroyComponentNow(const Ref<Component>& component) {
    if (component) Scene::Current().DestroyNow(*component);
}
