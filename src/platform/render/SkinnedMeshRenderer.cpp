/*
 * Poses a mesh by its bones and blend shape weights, then leaves submission to `DrawSubMeshes`,
 * using the object's own matrix when there are no bones.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr float FullWeight = 100;
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
    RequireShape(shape);
    return weights[shape];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    RequireShape(shape);
    weights[shape] = weight;
}

// `Mesh` admits at most `MaxBlendShapes` shapes, so an index that passes here also fits `weights`.
void SkinnedMeshRenderer::RequireShape(int shape) const {
    if (!mesh || shape < 0 || shape >= std::ssize(mesh->Data().blendShapes))
        throw IndexError(fmt::format("'{}' has no blend shape {}", Object().name, shape));
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    std::optional<Bounds> all;
    if (mesh) {
        for (const auto& [bone, extent] : mesh->BoneExtents()) {
            if (bone >= std::ssize(bones) || !bones[bone]) continue;
            const Bounds placed = extent.Transformed(bones[bone]->WorldMatrix());
            // The first placed box starts the union, so no default box can stretch it.
            if (!all) all = placed;
            all->Encapsulate(placed);
        }
    }
    return all ? *all : MeshRenderer::GetBounds();
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    if (!mesh) return;
    const Mat4& own = GetTransform().DrawMatrix();
    // Zero axes plus the object's own position squeeze all that a missing bone carries into one
    // point, so triangles wholly on it have no area.
    const Mat4 collapsed(Vec4(0), Vec4(0), Vec4(0), own[3]);
    boneMatrices.assign(bones.empty() ? 0 : mesh->BoneCount(), collapsed);
    for (std::size_t bone = 0; bone < std::min(bones.size(), boneMatrices.size()); ++bone) {
        if (bones[bone]) boneMatrices[bone] = bones[bone]->DrawMatrix();
    }

    MeshPlacement placement = bones.empty() ? list.Place(*mesh, own) : list.PlaceBones(*mesh, boneMatrices);
    // A weight of 50 becomes a factor of 0.5; shapes the mesh lacks stay at their initial 0 unless
    // another mesh was weighted before.
    placement.shapeWeights = Vec4(weights[0], weights[1], weights[2], weights[3]) / FullWeight;
    DrawSubMeshes(list, placement);
}
