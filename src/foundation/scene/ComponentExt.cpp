/*
 * Walks an object's children, switches them on or off, reparents objects and sets trigger flags.
 * GetAllChildren takes the descendants from SceneObjectExt, and GetChildrenTransforms maps that
 * result to transforms, whereas GetChildren reads the transform's direct children itself.
 */
#include "foundation/scene/ComponentExt.h"

#include "foundation/physics/ColliderExt.h"
#include "foundation/scene/TransformExt.h"

namespace Varnook::ComponentExt {

std::vector<Ref<Transform>> GetChildrenTransforms(const ObjectRef& self, bool includeInactive) {
    std::vector<Ref<Transform>> transforms;
    for (const auto& object : GetAllChildren(self, includeInactive))
        transforms.emplace_back(object->GetTransform());
    return transforms;
}

Objects GetAllChildren(const ObjectRef& self, bool includeInactive, bool /*returnAsList*/) {
    // The qualifier matters: GetChildren in this namespace stops at the direct children.
    return SceneObjectExt::GetChildren(self, includeInactive);
}

Objects GetChildren(const ObjectRef& self) {
    Objects children;
    for (const auto& child : self->GetTransform().Children()) children.emplace_back(child->Object());
    return children;
}

bool IsLastChild(const ObjectRef& aParent) {
    const Transform& transform = aParent->GetTransform();
    // A root has no parent to ask for a count, so the parent is tested first.
    return transform.Parent() && transform.SiblingIndex() + 1 == transform.Parent()->ChildCount();
}

void SetActiveChildren(const ObjectRef& aParent, int from, int to, bool isActive) {
    const Transform& parent = aParent->GetTransform();
    // With five children, `from` 1 and `to` 3, children 1 and 2 get `isActive`, 3 and 4 the
    // opposite, and 0 is untouched. A `to` beyond the child count makes the loop ask for children
    // that do not exist.
    for (int index = from; index < std::max(to, parent.ChildCount()); ++index)
        parent.Child(index).Object().SetActive(index < to ? isActive : !isActive);
}

void SetParentAndResetTransform(const ObjectRef& myTransform, const ObjectRef& parent) {
    // Attach before resetting: AddChild keeps the world placement, which changes the local values,
    // so an earlier reset would be undone.
    AddChild(parent, myTransform);
    TransformExt::Reset(myTransform->GetTransform());
}

void IsTrigger(const ObjectRef& aParent, bool isTrigger) {
    // The object must have a collider, since the result is used without a test.
    aParent->GetComponent<Collider>()->isTrigger = isTrigger;
}

void IsTriggerAll(const ObjectRef& aParent, bool isTrigger, bool includeInactive) {
    ColliderExt::SetAllCollidersTrigger(aParent->GetComponentsInChildren<Collider>(includeInactive),
                                        isTrigger);
}

}  // namespace Varnook::ComponentExt
