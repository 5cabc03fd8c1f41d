#pragma once

#include "framework/types/ColorSet.h"
#include "framework/types/Interactions.h"
#include "platform/scene/SceneObject.h"

class Collider;
class SpecialPoint;

/// An obstacle that the wizard raises. It stops one spear, and shatters.
class Stone : public GameComponent, public IStaticObjectInteract {
public:
    /// Rises from the ground. It keeps `point` out of the map's pool until it breaks.
    void Init(const Ref<SpecialPoint>& point);

    void OnInteract(const std::function<void()>& callback) override;
    void OnRevive() override {}

    void OnCreate() override;

private:
    void OnWaveComplete();

    Ref<Collider> stoneCollider;  ///< Switched off when it breaks, so that it breaks once.
    Ref<SpecialPoint> stonePoint;
    StoneColorPalette stonePalette;
};
