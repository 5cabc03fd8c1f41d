#pragma once

#include "platform/scene/SceneObject.h"

class Renderer;
class SkinnedMeshRenderer;

/// Shows the bow and the rope that go with the level of the Range upgrade.
class ArrowController : public GameComponent {
public:
    void OnCreate() override;

    Ref<Transform> bowModelParent;
    Ref<Renderer> ropeRenderer;

private:
    void SwapBow(int rangeLevel);

    Ref<SkinnedMeshRenderer> bowSkinnedMeshRenderer;
    bool temporarilyNotAvailable = false;  ///< An offer's bow is on show, which upgrades leave alone.
};
