/*
 * Turns a draw list into draw calls in three steps: the Plan methods gather entries, Arrange sorts
 * them and assigns each to a batch, and Fill lays the instances and indices out batch by batch.
 * Entries and batches hold pointers into the list, so it must stay alive and unchanged while the
 * plan is in use. Both Plan methods write the same vectors, so a new plan replaces the result of
 * the last.
 */
#include "platform/render/batching/BatchPlan.h"

#include <tuple>

namespace {

using Stage = Batch::Stage;

// Sort order and render queue are left out because the sort has already applied them; triangles
// from different queues may still share a batch.
bool AreAlike(const DrawStyle& one, const DrawStyle& other) {
    return one.texture == other.texture && one.blend == other.blend && one.depthTest == other.depthTest;
}

// The item needs at least one index, since the box starts out at its first corner.
ScreenPatch PatchOf(const TriangleItem& item, const DrawList& list) {
    const auto corners = std::span(list.Indices()).subspan(item.firstIndex, item.indexCount);
    const Vec3 start = list.Vertices()[corners.front()].position;
    Bounds box{start, start};
    for (const std::uint32_t corner : corners) box.Encapsulate(list.Vertices()[corner].position);
    ScreenPatch patch;
    patch.Include(box, list.GetView().worldToClip);
    return patch;
}

ScreenPatch PatchOf(const MeshItem& item, const DrawList& list) {
    ScreenPatch patch;
    patch.Include(item.bounds, list.GetView().worldToClip);
    return patch;
}

}  // namespace

void BatchPlan::PlanPicture(const DrawList& list) {
    entries.clear();
    const Frustum frustum(list.GetView().worldToClip);
    for (const MeshItem& item : list.Meshes()) {
        if (!item.shadowOnly && frustum.Touches(item.bounds)) AddMesh(item);
    }
    // Triangle items go in without a frustum test.
    for (const TriangleItem& item : list.Triangles())
        entries.push_back({.order = item.order, .stage = Stage::FarToNear, .triangles = &item});
    Arrange(list);
}

void BatchPlan::PlanShadows(const DrawList& list, const Mat4& worldToClip) {
    entries.clear();
    const Frustum frustum(worldToClip);
    for (const MeshItem& item : list.Meshes()) {
        // Only the sequence is carried over, so all casters fall in one layer at one depth, and
        // those with equal state can share a batch.
        if (item.castsShadows && frustum.Touches(item.bounds))
            entries.push_back(
                {.order = {.sequence = item.order.sequence}, .stage = Stage::Solid, .mesh = &item});
    }
    Arrange(list);
}

void BatchPlan::AddMesh(const MeshItem& item) {
    Entry entry{.order = item.order, .stage = Stage::FarToNear, .mesh = &item};
    const bool fades = item.instance.surfaces[0].blendKind != static_cast<float>(BlendKind::Additive);
    if (!item.state.blended) {
        // Seen from above, the tallest first spares the shading of most of what is hidden.
        entry.stage = Stage::Solid;
        entry.order.depth = item.bounds.max.y;
    } else if (fades && !item.state.unlit) {
        entry.stage = Stage::FadingDepth;
        // A skinned figure is entered twice. As the stage is part of the layer, the depths of a
        // queue are all drawn before its colours.
        if (item.state.skinned) entries.push_back(entry);
        entry.stage = Stage::FadingColor;
    }
    entries.push_back(entry);
}

void BatchPlan::Arrange(const DrawList& list) {
    const auto layerOf = [](const Entry& entry) {
        return std::tuple(entry.order.sortOrder, entry.order.renderQueue, entry.stage);
    };
    // The depth is negated to put the greatest first. The sequence settles ties, which this sort
    // would otherwise leave in no fixed order.
    std::ranges::sort(entries, {}, [&](const Entry& entry) {
        return std::tuple(layerOf(entry), -entry.order.depth, entry.order.sequence);
    });

    batches.clear();
    patches.clear();
    std::size_t earliest = 0;
    const Entry* previous = nullptr;
    for (Entry& entry : entries) {
        // Where overlap is tested, it alone decides how far back an entry may go.
        const bool testsOverlap = entry.stage == Stage::FarToNear;
        const bool bothTest = testsOverlap && previous && previous->stage == Stage::FarToNear;
        // A new layer closes the earlier batches to merging. Without this a figure's colour entry
        // would join the batch of its depth entry, whose state is the same.
        if (previous && !bothTest && layerOf(*previous) != layerOf(entry)) earliest = batches.size();
        previous = &entry;

        // For the other stages the patch stays empty and overlaps nothing, so their search can run
        // all the way back to `earliest`.
        ScreenPatch patch;
        if (testsOverlap) patch = entry.mesh ? PatchOf(*entry.mesh, list) : PatchOf(*entry.triangles, list);
        entry.batch = BatchFor(entry, earliest, patch);
        batches[entry.batch].count += entry.Size();
        patches[entry.batch].Include(patch);
    }
    Fill(list);
}

std::size_t BatchPlan::BatchFor(const Entry& entry, std::size_t earliest, const ScreenPatch& patch) {
    // Searches from the newest batch back and stops at one that the entry overlaps, since joining
    // anything older would draw it too early. With quads A, B and C, where A and C are alike, C
    // joins A's batch only if it does not overlap B's.
    for (std::size_t index = batches.size(); index-- > earliest;) {
        const Batch& batch = batches[index];
        const bool fits = entry.mesh ? batch.mesh && *batch.mesh == entry.mesh->state
                                     : batch.style && AreAlike(*batch.style, entry.triangles->style);
        if (fits) return index;
        if (patches[index].Overlaps(patch)) break;
    }
    batches.push_back({.stage = entry.stage,
                       .mesh = entry.mesh ? &entry.mesh->state : nullptr,
                       .style = entry.triangles ? &entry.triangles->style : nullptr});
    patches.emplace_back();
    return batches.size() - 1;
}

// The first loop turns each count into a start offset and sets it back to 0; the second uses the
// count as a write position and so restores it. Two triangle batches of 6 and 12 indices start at
// 0 and 6. Entries are copied in sorted order, which keeps that order within each batch.
void BatchPlan::Fill(const DrawList& list) {
    int instanceCount = 0;
    int indexCount = 0;
    for (Batch& batch : batches) {
        int& total = batch.mesh ? instanceCount : indexCount;
        batch.first = total;
        total += batch.count;
        batch.count = 0;
    }
    instances.resize(instanceCount);
    indices.resize(indexCount);

    for (const Entry& entry : entries) {
        Batch& batch = batches[entry.batch];
        const int place = batch.first + batch.count;
        if (entry.mesh) {
            instances[place] = entry.mesh->instance;
        } else {
            std::copy_n(&list.Indices()[entry.triangles->firstIndex], entry.Size(), &indices[place]);
        }
        batch.count += entry.Size();
    }
}
