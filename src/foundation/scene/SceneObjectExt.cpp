/*
 * Implements the scene object helpers for activity, hierarchy, parenting, layers and destruction.
 * Most reach the object's transform or its Hierarchy list and pass the work on, so small functions
 * stack: GetRootPath climbs through GetParent, AddChild goes through SetParent, and
 * DestroyAllChild through DestroyObject. Apart from the null-aware activity checks, and the
 * `parent` of SetParent, callers must pass an object that exists.
 */
#include "foundation/scene/SceneObjectExt.h"

#include "foundation/collections/ArrayExt.h"

namespace Varnook::SceneObjectExt {

bool HasMissingScript(const ObjectRef& self) {
    return IListExt::Any(self->Components(), IsMissing<Ref<Component>>);
}

void SetActiveIfNotNull(const ObjectRef& self, bool isActive) {
    if (self) self->SetActive(isActive);
}

void ToggleActive(const ObjectRef& self, bool isActive) {
    // Setting the opposite state first makes the object go through a change even when it already
    // is in the wanted state.
    self->SetActive(!isActive);
    self->SetActive(isActive);
}

void EnableObjs(const Objects& objects, bool doEnable) {
    ArrayExt::SetActiveElements(objects, doEnable);
}

void SetActiveChildren(const ObjectRef& aParent, bool isActive) {
    ArrayExt::SetActiveElements(ToList(aParent->GetTransform().Children()), isActive);
}

bool IsNullOrInactive(const ObjectRef& self) {
    // The order matters: an empty reference must not reach the second test.
    return !self || !self->IsActiveInHierarchy();
}

bool IsNotNullOrInactive(const ObjectRef& self) {
    // Negates the whole test, so it means that the object exists and is active in the hierarchy.
    return !IsNullOrInactive(self);
}

Objects GetChildren(const ObjectRef& self, bool includeInactive) {
    Objects objects = self->Hierarchy(includeInactive);
    // Hierarchy lists the object itself first, so dropping that entry leaves the descendants. A
    // change to that order would break this.
    objects.erase(objects.begin());
    return objects;
}

Ref<SceneObject> FindDeep(const ObjectRef& self, std::string_view name, bool includeInactive) {
    return IListExt::Find(self->Hierarchy(includeInactive),
                          [name](const auto& object) { return object->name == name; });
}

bool HasChild(const ObjectRef& self) {
    return self->GetTransform().ChildCount() > 0;
}

Transform& GetChild(const ObjectRef& self, int index) {
    return self->GetTransform().Child(index);
}

Transform& GetFirstChild(const ObjectRef& self) {
    return GetChild(self, 0);
}

Transform& GetLastChild(const ObjectRef& self) {
    // Without children the index is -1, which fails like any other child that does not exist.
    return GetChild(self, self->GetTransform().ChildCount() - 1);
}

Ref<Transform> GetParent(const ObjectRef& self) {
    return self->GetTransform().Parent();
}

bool HasParent(const ObjectRef& self) {
    return self->GetTransform().Parent() != nullptr;
}

SceneObject& GetRoot(const ObjectRef& self) {
    return self->GetTransform().Root().Object();
}

Objects GetAllParent(const ObjectRef& self) {
    Objects ancestors;
    // Starts at the parent, so the object itself is left out and a root gives an empty list.
    for (const Transform* above = self->GetTransform().Parent(); above; above = above->Parent())
        ancestors.emplace_back(above->Object());
    return ancestors;
}

std::string GetRootPath(const ObjectRef& self) {
    // Recurses up to the root and appends names on the way back: for C under B under A, "A" grows
    // to "A/B" and then "A/B/C".
    return HasParent(self) ? GetRootPath(GetParent(self)) + "/" + self->name : self->name;
}

void SetParent(const ObjectRef& self, const ObjectRef& parent, bool worldPositionStays) {
    self->GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, worldPositionStays);
}

void AddChild(const ObjectRef& aParent, const ObjectRef& child) {
    // Uses the default of SetParent, so the child keeps its world placement, unlike in
    // SafeSetParent.
    SetParent(child, aParent);
}

void SafeSetParent(const ObjectRef& self, const ObjectRef& parent) {
    self->GetTransform().SetParent(parent->GetTransform(), false);
    // Only this object takes the layer; its descendants keep theirs.
    self->layer = parent->layer;
}

void SetLayer(const ObjectRef& gameobject, std::string_view layerName, bool includeChild) {
    gameobject->layer = Layers::FromName(layerName);
    if (!includeChild) return;
    // Copies the layer just set, so the name is looked up once however many descendants there are.
    for (const auto& descendant : GetChildren(gameobject)) descendant->layer = gameobject->layer;
}

void SetLayerRecursively(const ObjectRef& self, int layer) {
    // Hierarchy includes the object itself, so it needs no assignment of its own.
    for (const auto& object : self->Hierarchy(true)) object->layer = layer;
}

void SetLayerRecursively(const ObjectRef& self, std::string_view layerName) {
    SetLayerRecursively(self, Layers::FromName(layerName));
}

void DontDestroyOnLoad(const ObjectRef& self) {
    self->KeepAcrossLoads();
}

void DestroyObject(const ObjectRef& self) {
    DestroyNow(self);
}

void DestroyAllChild(const ObjectRef& transform) {
    // Destruction takes effect at once, so the loop walks a separate list, not the children
    // collection that shrinks meanwhile.
    for (const auto& child : ToList(transform->GetTransform().Children())) DestroyObject(child);
}

}  // namespace Varnook::SceneObjectExt
