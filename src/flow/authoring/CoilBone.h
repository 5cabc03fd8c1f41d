#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

/// An authoring tool that winds a row of bones into a coil along the world's X axis.
class CoilBone : public GameComponent {
public:
    void LineUpBones();

    float currentAngle = 0;  ///< Of `lookObj` about X, in degrees.
    Ref<Transform> lookObj;  ///< Stands on the coil's axis, and points at the place of the next bone.
    float radius = 0;
    float xDiff = 0;  ///< From one bone to the next.
    std::vector<Ref<Transform>> bones;
};
