/*
 * Turns loose mesh data into checked geometry whose measurements are taken once. The constructor
 * validates first, because the later steps index offsets and bind poses without checks of their
 * own. It then derives one box for the vertices as given, one for wherever blend shapes may push
 * them, and one for each bone that carries a vertex.
 */
#include "platform/render/Mesh.h"

#include <map>

#include "platform/core/Errors.h"

namespace {

void Require(bool holds, const char* fault) {
    if (!holds) throw IndexError(fault);
}

void Validate(const MeshData& data) {
    const std::size_t count = data.vertices.size();
    for (const SubMesh& subMesh : data.subMeshes) {
        Require(subMesh.indices.size() % 3 == 0, "A sub-mesh ends in half a triangle");
        for (const std::uint32_t index : subMesh.indices) Require(index < count, "A triangle lacks a vertex");
    }
    for (const MeshVertex& vertex : data.vertices) {
        // Without bind poses there is no upper limit here: the vertices are already in their
        // bones' spaces, and the bone count follows from the highest bone used.
        const bool posed = data.bindPoses.empty() || vertex.bone < std::ssize(data.bindPoses);
        Require(vertex.bone >= 0 && posed, "A vertex names a bone without a bind pose");
    }
    Require(data.blendShapes.size() <= Mesh::MaxBlendShapes, "A mesh has too many blend shapes");
    for (const BlendShape& shape : data.blendShapes) {
        for (const auto* offsets : {&shape.positionOffsets, &shape.normalOffsets})
            Require(offsets->empty() || offsets->size() == count, "A blend shape does not fit its mesh");
    }
}

/// Everywhere the blend shapes can take one vertex.
Bounds ReachOf(const MeshData& data, std::size_t vertex) {
    Bounds reach{data.vertices[vertex].position, data.vertices[vertex].position};
    for (const BlendShape& shape : data.blendShapes) {
        if (shape.positionOffsets.empty()) continue;
        // Offsets are summed by sign, so the box holds for any mix of weights from 0 to 100: a
        // vertex at x = 5 with offsets of +2 and −1 reaches from 4 to 7.
        reach.min += glm::min(shape.positionOffsets[vertex], Vec3(0));
        reach.max += glm::max(shape.positionOffsets[vertex], Vec3(0));
    }
    return reach;
}

std::vector<Mesh::BoneExtent> MeasureBones(const MeshData& data) {
    // The ordered map yields the extents by rising bone, which `Mesh::BoneCount` relies on when it
    // reads the last one.
    std::map<int, Bounds> boundsByBone;
    for (std::size_t vertex = 0; vertex < data.vertices.size(); ++vertex) {
        const int bone = data.vertices[vertex].bone;
        Bounds reach = ReachOf(data, vertex);
        if (!data.bindPoses.empty()) reach = reach.Transformed(data.bindPoses[bone]);
        boundsByBone.try_emplace(bone, reach).first->second.Encapsulate(reach);
    }
    std::vector<Mesh::BoneExtent> extents;
    for (const auto& [bone, bounds] : boundsByBone) extents.push_back({bone, bounds});
    return extents;
}

}  // namespace

Mesh::Mesh(MeshData meshData) : data(std::move(meshData)) {
    Validate(data);
    // Without vertices there is no first one to start the boxes from; they keep their defaults and
    // no bone is listed.
    if (data.vertices.empty()) return;
    bounds = {data.vertices.front().position, data.vertices.front().position};
    reach = bounds;
    for (std::size_t vertex = 0; vertex < data.vertices.size(); ++vertex) {
        bounds.Encapsulate(data.vertices[vertex].position);
        reach.Encapsulate(ReachOf(data, vertex));
        translucent |= data.vertices[vertex].color.a < 1;
    }
    boneExtents = MeasureBones(data);
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const SubMesh& subMesh : data.subMeshes) indices += subMesh.indices.size();
    return static_cast<int>(indices / 3);
}

int Mesh::BlendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(data.blendShapes, name, &BlendShape::name);
    return found == data.blendShapes.end() ? -1 : static_cast<int>(found - data.blendShapes.begin());
}
