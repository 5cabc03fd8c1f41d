#pragma once

#include "platform/scene/SceneObject.h"

namespace Varnook {

/// A parameter that takes a scene object, or a transform or component that stands for its object, by
/// handle, pointer or reference. It is empty when what was passed is missing or destroyed.
class ObjectRef : public Ref<SceneObject> {
public:
    ObjectRef(std::nullptr_t) {}
    ObjectRef(SceneObject& object) : Ref(object.IsDestroyed() ? nullptr : &object) {}
    ObjectRef(const Transform& transform) : ObjectRef(transform.Object()) {}
    ObjectRef(const Component& component)
        : ObjectRef(component.IsDestroyed() ? nullptr : &component.Object()) {}

    template <class T>
    ObjectRef(T* pointer) : Ref(pointer ? ObjectRef(*pointer) : nullptr) {}
    template <class T>
    ObjectRef(const Ref<T>& handle) : ObjectRef(handle.Get()) {}
};

}  // namespace Varnook
