#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/scene/ObjectRef.h"

/// Helpers on scene objects. Queries go depth first, and leave out inactive descendants unless asked.
/// The per-axis reads and writes are in Placements.h.
namespace Varnook::SceneObjectExt {

using Objects = std::vector<Ref<SceneObject>>;

/// A component class as a value.
struct ComponentType {
    template <class T>
    static ComponentType Of();

    Ref<Component> (*getOrAdd)(const ObjectRef& object);
};

// Components. `T` may be an interface wherever nothing is added.

template <class T>
Ref<T> GetOrAddComponent(const ObjectRef& self) {
    const Ref<T> present = self->GetComponent<T>();
    return present ? present : Ref<T>(self->AddComponent<T>());
}

inline Ref<Component> GetOrAddComponent(const ObjectRef& self, ComponentType type) {
    return type.getOrAdd(self);
}

template <class T>
ComponentType ComponentType::Of() {
    return {[](const ObjectRef& object) -> Ref<Component> { return GetOrAddComponent<T>(object); }};
}

template <class T>
bool HasComponent(const ObjectRef& self) {
    return static_cast<bool>(self->GetComponent<T>());
}

/// The first one, at the end of the frame.
template <class T>
void RemoveComponent(const ObjectRef& self) {
    DestroyComponent(self->GetComponent<T>().template As<Component>());
}

template <class T>
void RemoveComponentImmediate(const ObjectRef& self) {
    DestroyComponentNow(self->GetComponent<T>().template As<Component>());
}

template <class T>
void RemoveComponents(const ObjectRef& self) {
    for (const Ref<T>& component : self->GetComponents<T>())
        DestroyComponent(component.template As<Component>());
}

/// Leaves out every `T` on the object itself.
template <class T>
std::vector<Ref<T>> GetComponentsInChildrenWithoutSelf(const ObjectRef& self, bool includeInactive = false) {
    auto found = self->GetComponentsInChildren<T>(includeInactive);
    found.erase(found.begin(), found.begin() + self->GetComponents<T>().size());
    return found;
}

template <class T>
Ref<T> GetComponentInChildrenWithoutSelf(const ObjectRef& self) {
    const auto found = GetComponentsInChildrenWithoutSelf<T>(self);
    return found.empty() ? Ref<T>() : found.front();
}

template <class T>
Ref<T> GetComponentInterface(const ObjectRef& self) {
    return self->GetComponent<T>();
}

template <class T>
std::vector<Ref<T>> GetComponentInterfaces(const ObjectRef& self) {
    return self->GetComponents<T>();
}

template <class T>
Ref<T> GetComponentInterfaceInChildren(const ObjectRef& self, bool includeInactive = false) {
    return self->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> GetComponentInterfacesInChildren(const ObjectRef& self, bool includeInactive = false) {
    return self->GetComponentsInChildren<T>(includeInactive);
}

/// Whether one of its slots holds no living component.
bool HasMissingScript(const ObjectRef& self);

// Activity
void SetActiveIfNotNull(const ObjectRef& self, bool isActive);
/// Passes through the opposite state first.
void ToggleActive(const ObjectRef& self, bool isActive);
void EnableObjs(const Objects& objects, bool doEnable);
/// Direct children only.
void SetActiveChildren(const ObjectRef& aParent, bool isActive);
bool IsNullOrInactive(const ObjectRef& self);
bool IsNotNullOrInactive(const ObjectRef& self);

// Descendants. A child that does not exist throws `IndexError`.
/// All descendants, not only the direct children.
Objects GetChildren(const ObjectRef& self, bool includeInactive = false);
/// The object itself counts.
Ref<SceneObject> FindDeep(const ObjectRef& self, std::string_view name, bool includeInactive = false);
bool HasChild(const ObjectRef& self);
Transform& GetChild(const ObjectRef& self, int index);
Transform& GetFirstChild(const ObjectRef& self);
Transform& GetLastChild(const ObjectRef& self);

// Ancestors
Ref<Transform> GetParent(const ObjectRef& self);
bool HasParent(const ObjectRef& self);
SceneObject& GetRoot(const ObjectRef& self);
/// Nearest first.
Objects GetAllParent(const ObjectRef& self);
/// The names from the root down, joined with "/".
std::string GetRootPath(const ObjectRef& self);

// Parenting
/// A missing or destroyed parent means the scene's root.
void SetParent(const ObjectRef& self, const ObjectRef& parent, bool worldPositionStays = true);
void AddChild(const ObjectRef& aParent, const ObjectRef& child);
/// Keeps the local placement, and takes the parent's layer. A missing parent throws `NullReferenceError`.
void SafeSetParent(const ObjectRef& self, const ObjectRef& parent);

// Layers
/// `includeChild` reaches the active descendants only.
void SetLayer(const ObjectRef& gameobject, std::string_view layerName, bool includeChild = false);
/// Reaches inactive descendants too.
void SetLayerRecursively(const ObjectRef& self, int layer);
void SetLayerRecursively(const ObjectRef& self, std::string_view layerName);

// Life
void DontDestroyOnLoad(const ObjectRef& self);
/// At once, as is the next.
void DestroyObject(const ObjectRef& self);
void DestroyAllChild(const ObjectRef& transform);

}  // namespace Varnook::SceneObjectExt
