#pragma once

#include "framework/types/Interactions.h"
#include "platform/scene/SceneObject.h"

enum class EventMessageType;  // framework/types/EventMessageType.h

/// Something a boss sends rolling at the base. It outlives the boss, and breaks once: on the spear or a
/// skill, on the base, which it damages even while the game is stopped, or in a revive.
class BossProp : public GameComponent, public IStaticObjectInteract, public IBaseInteract {
public:
    void OnInteract(const std::function<void()>& callback) override;
    void OnBaseInteract() override;
    void OnRevive() override;

    bool IsActive() const { return isActive; }

    void OnCreate() override;

    float baseDamage = 0;

protected:
    /// From now on it answers the spear and the base, even if it has broken before.
    void Activate();
    void Deactivate() { isActive = false; }
    /// Deactivates it and runs `Break`, unless it has broken since it was last activated.
    void BreakOnce();

    virtual EventMessageType DamageSource() const = 0;
    /// Shows the break, and removes the prop or puts it by.
    virtual void Break() = 0;
    /// Whether the spear bounces off it.
    virtual bool StopsSpear() const { return true; }
    /// By default it just goes.
    virtual void OnWaveComplete();

private:
    bool isActive = false;
    bool broken = false;
};
