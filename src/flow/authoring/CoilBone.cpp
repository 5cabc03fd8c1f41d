/*
 * Places bones around a circle while stepping along X, using the forward direction of a turning
 * helper object as the pointer.
 */
#include "flow/authoring/CoilBone.h"

namespace {

constexpr float DegreesPerBone = 30;

}  // namespace

void CoilBone::LineUpBones() {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        // The bone is placed before the helper turns, so the first one lands where the helper
        // already points. At 30 degrees a bone, 12 make a full turn, and bone 12 sits beside bone
        // 0, shifted by 12 times `xDiff`.
        const Vec3 onCircle = lookObj->Position() + lookObj->Forward() * radius;
        bones[index]->SetPosition({xDiff * static_cast<float>(index), onCircle.y, onCircle.z});
        currentAngle += DegreesPerBone;
        lookObj->SetEulerAngles({currentAngle, 0, 0});
    }
}
