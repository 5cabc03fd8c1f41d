#pragma once

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/batching/ClipSpace.h"

/// One draw call. It points into the `DrawList` that it was planned from.
struct Batch {
    /// Within one render queue, in the order drawn.
    enum class Stage {
        Solid,
        /// A fading figure lays down its depth first, so that only its near side shows.
        FadingDepth,
        /// Lit models that fade are many and alike, so they are sorted only within their draw call.
        FadingColor,
        FarToNear,
    };

    Stage stage;
    const MeshState* mesh = nullptr;   ///< For instances of a sub-mesh.
    const DrawStyle* style = nullptr;  ///< For loose triangles.
    int first = 0;                     ///< In `BatchPlan::Instances` or `BatchPlan::Indices`.
    int count = 0;
};

/// Culls and sorts a `DrawList` into as few draw calls as keep the picture the same. It needs no graphics
/// driver, and keeps its memory from one plan to the next.
class BatchPlan {
public:
    /// For the list's own camera.
    void PlanPicture(const DrawList& list);
    /// For the sun: whatever casts a shadow inside `worldToClip`.
    void PlanShadows(const DrawList& list, const Mat4& worldToClip);

    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<MeshInstance>& Instances() const { return instances; }
    /// Into `DrawList::Vertices`.
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    struct Entry {
        int Size() const { return mesh ? 1 : triangles->indexCount; }

        DrawOrder order;
        Batch::Stage stage;
        const MeshItem* mesh = nullptr;
        const TriangleItem* triangles = nullptr;
        std::size_t batch = 0;
    };

    void AddMesh(const MeshItem& item);
    void Arrange(const DrawList& list);
    /// Only among the batches from `earliest` on.
    std::size_t BatchFor(const Entry& entry, std::size_t earliest, const ScreenPatch& patch);
    void Fill(const DrawList& list);

    std::vector<Entry> entries;
    std::vector<Batch> batches;
    std::vector<ScreenPatch> patches;  ///< What each batch covers; empty when order within it is free.
    std::vector<MeshInstance> instances;
    std::vector<std::uint32_t> indices;
};
