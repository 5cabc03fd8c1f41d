#pragma once

#include <array>

#include "platform/render/MeshRenderer.h"

/// Shows a mesh whose vertices follow bones and blend shapes. With no bones it follows its own object.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// 0 is the plain mesh and 100 the full shape; values beyond overshoot. Both throw `IndexError`.
    float BlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    /// By `MeshVertex::bone`. What a destroyed bone carried is no longer shown.
    std::vector<Ref<Transform>> bones;

private:
    void RequireShape(int shape) const;

    std::array<float, Mesh::MaxBlendShapes> weights{};
    std::vector<Mat4> boneMatrices;  ///< Kept to spare an allocation a frame.
};
