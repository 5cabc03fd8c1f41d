/*
 * Lets a motion be written once for both spaces: the four accessors test `space` on each call and
 * forward to the matching world or local member of the transform.
 */
#pragma once

#include "platform/scene/Transform.h"

/// A transform's position and rotation, in the world or in its parent's space.
struct SpacedTransform {
    Vec3 Position() const {
        return space == Space::World ? transform->Position() : transform->LocalPosition();
    }
    Quat Rotation() const {
        return space == Space::World ? transform->Rotation() : transform->LocalRotation();
    }
    // Const because only the transform referred to changes, not this pair.
    void SetPosition(Vec3 position) const {
        space == Space::World ? transform->SetPosition(position) : transform->SetLocalPosition(position);
    }
    void SetRotation(Quat rotation) const {
        space == Space::World ? transform->SetRotation(rotation) : transform->SetLocalRotation(rotation);
    }

    Ref<Transform> transform;
    Space space;
};
