#pragma once

#include "framework/types/Interactions.h"
#include "platform/scene/SceneObject.h"

class ParticleSystem;

/// Strikes a spark where it is touched. Nothing calls `IArrowTip`.
class Wall : public GameComponent, public IArrowTip {
public:
    void OnFirstFrame() override;
    void OnInteractEnter(SceneObject& obj) override;

    Ref<SceneObject> sparkParticle;

private:
    Ref<ParticleSystem> particle;
};
