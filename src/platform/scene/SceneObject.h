#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

/// A named node of the scene with a transform and components. The scene owns it.
///
/// Queries take a component class or an interface, and search depth first: the object, then each
/// child followed by its own descendants.
class SceneObject final : public Entity {
public:
    /// A new empty object at the scene's root.
    static SceneObject& Create(std::string name);
    /// A new empty object below this one, on the same layer.
    SceneObject& AddChild(std::string childName, Vec3 localPosition = {});

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);
    /// Keeps this root object and everything below it through scene loads.
    void KeepAcrossLoads() { persistent = true; }

    /// Outside a template's builder, the creation callbacks run before this returns.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& component = *owned;
        // Only components that override an update are visited every frame.
        using Inherited = void (Component::*)();
        const bool hasUpdate = !requires {
            { &T::OnUpdate } -> std::same_as<Inherited>;
        };
        const bool hasFixedUpdate = !requires {
            { &T::OnFixedUpdate } -> std::same_as<Inherited>;
        };
        owned->classSerial = ComponentCast::SerialOf<T>();
        Attach(std::move(owned), hasUpdate, hasFixedUpdate);
        return component;
    }

    /// The live list, in the order added.
    const std::vector<Ref<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = ComponentCast::To<T>(component.Get())) return {component.Cell(), match};
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    /// This object's, or else its nearest ancestor's.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (auto own = GetComponent<T>()) return own;
        return transform.Parent() ? transform.Parent()->Object().GetComponentInParent<T>() : Ref<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (auto own = GetComponent<T>()) return own;
        for (const auto& child : transform.Children()) {
            if (!includeInactive && !child->Object().active) continue;
            if (auto found = child->Object().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        ForEachComponentInChildren<T>([&](Ref<T> match) { found.push_back(std::move(match)); },
                                      includeInactive);
        return found;
    }

    /// Visits what `GetComponentsInChildren` lists, in the same order, without making a list. `visit`
    /// takes a `Ref<T>`, and must not add, remove or move any object or component.
    template <class T, class Visit>
    void ForEachComponentInChildren(const Visit& visit, bool includeInactive = false) const {
        ForEachComponent<T>(visit);
        for (const auto& child : transform.Children()) {
            if (includeInactive || child->Object().active)
                child->Object().ForEachComponentInChildren<T>(visit, includeInactive);
        }
    }

    /// This object and its descendants.
    std::vector<Ref<SceneObject>> Hierarchy(bool includeInactive = false) const;

    std::string name;
    std::string tag = "Untagged";
    int layer = Layers::Default;
    bool hidden = false;  ///< Left out of listings of the hierarchy; it is drawn all the same.

private:
    friend class Scene;
    friend class Transform;

    struct Key {};

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        ForEachComponent<T>([&](Ref<T> match) { found.push_back(std::move(match)); });
    }
    template <class T, class Visit>
    void ForEachComponent(const Visit& visit) const {
        for (const auto& component : components) {
            if (auto* match = ComponentCast::To<T>(component.Get())) visit(Ref<T>(component.Cell(), match));
        }
    }

    void Attach(std::unique_ptr<Component> owned, bool hasUpdate, bool hasFixedUpdate);
    void AppendHierarchy(std::vector<Ref<SceneObject>>& found, bool includeInactive) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    Transform transform{*this};
    std::vector<Ref<Component>> components;
    bool active = true;
    bool activeInHierarchy = true;
    bool persistent = false;

public:
    /// For `Create` alone, which holds the key.
    SceneObject(Key, std::string objectName) : name(std::move(objectName)) {}
};

/// Destroys the object and its descendants at the end of the frame; they work until then. An empty or
/// dead handle is ignored.
void Destroy(const Ref<SceneObject>& object);
void Destroy(const Ref<SceneObject>& object, float afterSeconds);
void DestroyNow(const Ref<SceneObject>& object);
/// Removes one component and leaves its object.
void DestroyComponent(const Ref<Component>& component);
void DestroyComponentNow(const Ref<Component>& component);

template <class T>
Ref<T> Component::GetComponent() const {
    return object->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return object->GetComponentInParent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return object->GetComponentsInChildren<T>(includeInactive);
}
