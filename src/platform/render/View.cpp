/*
 * Takes a camera's position, unit axes and world-to-clip matrix from its draw pose, stripping the
 * pose's scale first.
 */
#include "platform/render/View.h"

#include "platform/render/Camera.h"

View View::Of(const Camera& camera) {
    Mat4 pose = camera.GetTransform().DrawMatrix();
    for (int axis = 0; axis < 3; ++axis) pose[axis] = Vec4(Normalized(pose[axis]), 0);
    return {&camera, pose[3], pose[0], pose[1], pose[2], camera.ProjectionMatrix() * glm::inverse(pose)};
}
