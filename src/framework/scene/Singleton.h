#pragma once

#include <typeinfo>

#include "platform/scene/Scene.h"

void ReportDuplicateSingleton(const std::type_info& type);

/// Base of a component of which a scene holds exactly one: `class Player : public Singleton<Player>`.
template <class T>
class Singleton : public GameComponent {
public:
    /// Found among the active objects on first use, and kept. Empty when there is none. Several are an
    /// error, and all of them are destroyed.
    static Ref<T> Instance() { return mInstance(); }
    static void SetInstance(Ref<T> component) { _mInstance = std::move(component); }

protected:
    static Ref<T> mInstance() {
        if (!_mInstance) _mInstance = FindTheOnlyOne();
        return _mInstance;
    }

private:
    static Ref<T> FindTheOnlyOne() {
        const auto found = Scene::FindAll<T>();
        if (found.size() == 1) return found.front();
        if (found.size() > 1) ReportDuplicateSingleton(typeid(T));
        for (const auto& duplicate : found) Destroy(duplicate->Object());
        return {};
    }

    static inline Ref<T> _mInstance;
};
