/*
 * Submits a mesh to the draw list piece by piece, pairing each sub-mesh with a material slot, its
 * property block and the renderer's shadow settings.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"

Bounds MeshRenderer::GetBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh) DrawSubMeshes(list, list.Place(*mesh, GetTransform().DrawMatrix()));
}

// Needs a non-null `mesh`, which the `Draw` methods check first.
void MeshRenderer::DrawSubMeshes(DrawList& list, const MeshPlacement& placement) const {
    const auto& slots = SharedMaterials();
    if (slots.empty()) return;
    // A shadow mesh takes over as caster, so the visible sub-meshes are submitted with
    // `castsShadows` off; otherwise both would cast.
    const MeshPtr& shadow = mesh->Data().shadow;
    if (shadow && castsShadows && slots[0])
        list.AddSubMesh(shadow, 0, *slots[0], placement, {.block = &PropertyBlock(), .shadowOnly = true});
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        // With two materials and four sub-meshes, the slots are 0, 1, 1, 1.
        const int slot = std::min(subMesh, static_cast<int>(slots.size()) - 1);
        if (!slots[slot]) continue;
        list.AddSubMesh(mesh, subMesh, *slots[slot], placement,
                        {.block = &PropertyBlock(slot),
                         .castsShadows = castsShadows && !shadow,
                         .receivesShadows = receivesShadows,
                         .sortOrder = sortOrder});
    }
}
