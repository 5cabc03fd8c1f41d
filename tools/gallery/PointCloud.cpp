/*
 * Collects world positions from posed meshes or from a box's corners, and measures the box around
 * them along any axes. The camera is framed on such clouds.
 */
#include "PointCloud.h"

#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

Vec3 PlaceOf(const MeshVertex& vertex, const MeshRenderer& renderer) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    // Without a bone of its own, a vertex moves with the renderer's transform.
    if (!skinned || vertex.bone >= std::ssize(skinned->bones))
        return renderer.GetTransform().TransformPoint(vertex.position);
    const auto& bindPoses = renderer.mesh->Data().bindPoses;
    const Mat4 toBone = bindPoses.empty() ? Mat4() : bindPoses[vertex.bone];
    // The bind pose takes the vertex from the mesh's space into the bone's, and the bone's present
    // transform takes it from there into the world.
    return skinned->bones[vertex.bone]->TransformPoint(toBone * Vec4(vertex.position, 1));
}

}  // namespace

PointCloud PointCloud::Of(const SceneObject& subject) {
    PointCloud cloud;
    for (const auto& renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->mesh) continue;
        const MeshData& data = renderer->mesh->Data();
        for (const MeshVertex& vertex : data.vertices) cloud.points.push_back(PlaceOf(vertex, *renderer));
    }
    return cloud;
}

PointCloud PointCloud::CornersOf(const Bounds& box) {
    PointCloud cloud;
    // The three bits of `corner` choose between min and max for x, y and z: 5 is max x, min y, max
    // z.
    for (int corner = 0; corner < 8; ++corner)
        cloud.points.push_back(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    return cloud;
}

Bounds PointCloud::Box(Quat rotation) const {
    if (points.empty()) return {};
    // For a unit quaternion the conjugate is the inverse. The resulting box is in the turned axes,
    // not in the world's.
    const Quat back = glm::conjugate(rotation);
    // Starts at a real point, as a box begun at the origin would always include the origin.
    Bounds box{back * points.front(), back * points.front()};
    for (const Vec3& point : points) box.Encapsulate(back * point);
    return box;
}
