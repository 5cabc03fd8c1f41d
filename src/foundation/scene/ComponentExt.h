#pragma once

#include "foundation/scene/SceneObjectExt.h"

/// Helpers that reach an object through one of its parts. Queries go depth first, and leave out inactive
/// descendants unless asked. `CopyComponent` is in CopyComponent.h.
namespace Varnook::ComponentExt {

using SceneObjectExt::AddChild;
using SceneObjectExt::GetComponentsInChildrenWithoutSelf;
using SceneObjectExt::GetOrAddComponent;
using SceneObjectExt::HasComponent;
using SceneObjectExt::Objects;
using SceneObjectExt::RemoveComponent;
using SceneObjectExt::RemoveComponentImmediate;
using SceneObjectExt::RemoveComponents;
using SceneObjectExt::SetActiveChildren;

/// To the object that carries `self`.
template <class T, class... Arguments>
T& AddComponent(const ObjectRef& self, Arguments&&... arguments) {
    return self->AddComponent<T>(std::forward<Arguments>(arguments)...);
}

template <class T>
void RemoveComponentsImmediate(const ObjectRef& self) {
    for (const Ref<T>& component : self->GetComponents<T>())
        DestroyComponentNow(component.template As<Component>());
}

/// In the whole hierarchy that the object belongs to, from its root.
template <class T>
std::vector<Ref<T>> GetAllComponents(const ObjectRef& self) {
    return SceneObjectExt::GetRoot(self).GetComponentsInChildren<T>();
}

template <class T>
Ref<T> GetFirstComponent(const ObjectRef& self) {
    return SceneObjectExt::GetRoot(self).GetComponentInChildren<T>();
}

inline bool HasBeenDestroyed(const ObjectRef& self) {
    return !self;
}

/// All descendants.
std::vector<Ref<Transform>> GetChildrenTransforms(const ObjectRef& self, bool includeInactive = false);
/// All descendants. `returnAsList` makes no difference.
Objects GetAllChildren(const ObjectRef& self, bool includeInactive = false, bool returnAsList = true);
/// Direct children only.
Objects GetChildren(const ObjectRef& self);
/// False at the root.
bool IsLastChild(const ObjectRef& aParent);

/// Children from `from` up to `to` get `isActive`, later ones the opposite; earlier ones are left alone.
void SetActiveChildren(const ObjectRef& aParent, int from, int to, bool isActive);
void SetParentAndResetTransform(const ObjectRef& myTransform, const ObjectRef& parent);

/// Sets the flag on the object's first collider.
void IsTrigger(const ObjectRef& aParent, bool isTrigger);
void IsTriggerAll(const ObjectRef& aParent, bool isTrigger, bool includeInactive = false);

}  // namespace Varnook::ComponentExt
