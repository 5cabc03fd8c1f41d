#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

struct MeshPlacement;

/// Shows a mesh where its object stands. Sub-mesh n takes material n, or the last one when there are fewer.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shown, MaterialPtr material) : mesh(std::move(shown)) {
        SetMaterial(std::move(material));
    }
    MeshRenderer(MeshPtr shown, std::vector<MaterialPtr> slots) : mesh(std::move(shown)) {
        SetMaterials(std::move(slots));
    }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    MeshPtr mesh;

protected:
    /// Submits every sub-mesh with its slot's material and block.
    void DrawSubMeshes(DrawList& list, const MeshPlacement& placement) const;
};
