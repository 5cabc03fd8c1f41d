#pragma once

#include <typeinfo>

#include "platform/core/TypeName.h"
#include "platform/scene/Scene.h"

/// The scene's one `T`: `instance`, or else one that the scene holds, or else a new one on a hidden object
/// named after the class. `startUp` runs for a new one only, and may itself ask for the instance.
template <class T, class StartUp>
T& CreateOnFirstUse(Ref<T>& instance, StartUp startUp) {
    // A destroyed instance still serves the clean-up of its scene, which must not create another.
    if (instance.Cell() && instance.Cell()->entity) return *instance;

    instance = Scene::FindFirst<T>();
    if (instance) return *instance;

    SceneObject& object = SceneObject::Create(TypeName(typeid(T)));
    object.hidden = true;
    instance = object.AddComponent<T>();
    std::invoke(startUp, *instance);
    return *instance;
}
