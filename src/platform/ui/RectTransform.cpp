/*
 * Derives a rectangle from its parent's and from anchors, pivot and size delta, and converts
 * between local and anchored positions. The derived rectangle is not stored: a change of shape
 * goes through `Reshape`, which writes the fields and then shifts the descendants whose anchor
 * points moved.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/SceneObject.h"

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(GetTransform().LocalPosition()) - AnchorPointWithin(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Transform& own = GetTransform();
    own.SetLocalPosition({AnchorPointWithin(ParentRect()) + position, own.LocalPosition().z});
}

Ref<RectTransform> RectTransform::Parent() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->Object().GetComponent<RectTransform>() : Ref<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    const auto parent = Parent();
    return parent ? parent->LocalRect() : Rect();
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    // Anchors 0 and 1 in a parent 1080 wide with a delta of -40 give 1040; a pivot of 0.5 then
    // starts it at -520.
    const Vec2 size = (anchorMax - anchorMin) * parentRect.size + sizeDelta;
    return {-pivot * size, size};
}

Vec2 RectTransform::AnchorPointWithin(const Rect& parentRect) const {
    return parentRect.position + parentRect.size * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Reshape(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 newSizeDelta) {
    // Both are read before the fields change, because they are computed from them.
    const Vec2 position = AnchoredPosition();
    const Rect before = LocalRect();
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    sizeDelta = newSizeDelta;
    SetAnchoredPosition(position);
    MoveChildren(before, LocalRect());
}

void RectTransform::MoveChildren(const Rect& before, const Rect& after) const {
    if (before == after) return;
    for (const auto& child : GetTransform().Children()) {
        const auto rect = child->Object().GetComponent<RectTransform>();
        if (!rect) continue;
        const Vec2 shift = rect->AnchorPointWithin(after) - rect->AnchorPointWithin(before);
        child->SetLocalPosition(child->LocalPosition() + Vec3(shift, 0));
        // A child with its anchors together keeps its size, so the walk ends there.
        rect->MoveChildren(rect->RectWithin(before), rect->RectWithin(after));
    }
}
