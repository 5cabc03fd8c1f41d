#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

/// An authoring tool that turns a row of bones into a springy chain.
class EditorBoneSetup : public GameComponent {
public:
    /// Hangs each bone from a new unrotated node of this object, named "Bone" and its index.
    void SetupBones();
    /// Lines the bones up along their local Z.
    void SetDistanceBetweenBones();
    /// Connects each bone's spring joint to the body of the bone before it.
    void SetJoints();

    std::vector<Ref<Transform>> bones;
    float distanceBetween = 0;
};
