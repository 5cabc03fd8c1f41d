#pragma once

#include <typeinfo>

#include "foundation/Errors.h"
#include "foundation/scene/ObjectRef.h"

namespace Varnook::ComponentExt {

/// A component that `CopyComponent` can copy. C++ cannot list a class's fields, so each class names its own:
///
///     Component& CopyTo(SceneObject& destination) const override {
///         return CopyFields(*this, destination, &Lamp::colour, &Lamp::range);
///     }
class Copyable {
public:
    virtual ~Copyable() = default;
    virtual Component& CopyTo(SceneObject& destination) const = 0;

protected:
    /// Into the destination's first component of that class, which is added if need be.
    template <class Self, class... Field>
    static Self& CopyFields(const Self& original, SceneObject& destination, Field... fields) {
        if (typeid(original) != typeid(Self)) throw NotSupportedError("A subclass must override CopyTo too");
        const Ref<Self> present = destination.GetComponent<Self>();
        Self& copy = present ? *present : destination.AddComponent<Self>();
        ((copy.*fields = original.*fields), ...);
        copy.SetEnabled(original.IsEnabled());
        return copy;
    }
};

/// The copy is of the original's run-time class.
template <std::derived_from<Copyable> T>
T& CopyComponent(const T& original, const ObjectRef& destination) {
    return dynamic_cast<T&>(original.CopyTo(*destination));
}

}  // namespace Varnook::ComponentExt
