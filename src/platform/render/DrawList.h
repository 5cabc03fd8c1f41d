#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawItems.h"
#include "platform/render/View.h"

/// What one camera is to draw. It needs no graphics driver, and copies whatever it is given.
///
/// Things are drawn by rising sort order, then by render queue; blended ones then from far to near, and at
/// equal depth in the order submitted. Neighbours that are alike share a draw call.
class DrawList {
public:
    /// Empties the list, keeping its memory.
    void Begin(const View& newView);
    const View& GetView() const { return view; }

    /// Unlit, two-sided triangles in world space, three `indices` into `corners` for each. They are sorted
    /// as if they all lay at `sortPoint`: a canvas gives the same point for everything on it.
    void AddTriangles(const DrawStyle& style, Vec3 sortPoint, std::span<const DrawVertex> corners,
                      std::span<const std::uint32_t> indices);
    /// The same for quadrilaterals: four corners each, in order around the edge.
    void AddQuads(const DrawStyle& style, Vec3 sortPoint, std::span<const DrawVertex> corners);

    /// Every sub-mesh in one material.
    void AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& matrix,
                 const MeshOptions& options = {});

    // For a mesh with several materials or with bones: place it once, then add each sub-mesh.
    MeshPlacement Place(const Mesh& mesh, const Mat4& matrix) const;
    /// `boneToWorld` holds `Mesh::BoneCount` matrices.
    MeshPlacement PlaceBones(const Mesh& mesh, std::span<const Mat4> boneToWorld);
    void AddSubMesh(const MeshPtr& mesh, int subMesh, const Material& material,
                    const MeshPlacement& placement, const MeshOptions& options);

    // What has been submitted.
    const std::vector<MeshItem>& Meshes() const { return meshes; }
    const std::vector<TriangleItem>& Triangles() const { return triangles; }
    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return vertexIndices; }
    const std::vector<AffineRows>& Bones() const { return bones; }

private:
    /// Returns the index of the first corner.
    std::uint32_t BeginTriangles(const DrawStyle& style, Vec3 sortPoint, std::span<const DrawVertex> corners,
                                 std::size_t indexCount);
    void Keep(MeshItem item);
    int NextSequence() const { return static_cast<int>(meshes.size() + triangles.size()); }

    View view;
    std::vector<MeshItem> meshes;
    std::vector<TriangleItem> triangles;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> vertexIndices;
    std::vector<AffineRows> bones;
};
