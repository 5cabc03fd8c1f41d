#pragma once

#include "platform/core/Errors.h"
#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"

/// Base of a component that the first scene brings and that lives until the game ends. The copy that
/// each reload brings destroys itself, having done nothing.
template <class T>
class LongLivedService : public GameComponent {
public:
    /// Throws `NullReferenceError` before one has been created.
    static T& Instance() {
        if (!instance) throw NullReferenceError("The scene has no " + TypeName(typeid(T)));
        return *instance;
    }

    void OnCreate() final {
        if (instance) {
            SetEnabled(false);
            Object().hidden = true;
            Destroy(Object());
            return;
        }
        instance = static_cast<T*>(this);
        Object().KeepAcrossLoads();
        StartService();
    }

private:
    /// Once per launch.
    virtual void StartService() = 0;

    static inline Ref<T> instance;
};
