#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Geometry.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  ///< (0, 0) is a texture's lower-left corner.
    Color color = Color::White();
    int bone = 0;  ///< The one bone that carries it, in a `SkinnedMeshRenderer`.
};

/// The triangles drawn with one material slot. A triangle (a, b, c) is seen from the side that
/// cross(b − a, c − a) points to, where it runs clockwise.
struct SubMesh {
    std::vector<std::uint32_t> indices;
};

/// What a weight of 100 adds to each vertex. Each list is empty or as long as the vertex list.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// A mesh being put together.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<SubMesh> subMeshes;
    std::vector<BlendShape> blendShapes;
    /// For each bone, from the mesh's space to the bone's own in the rest pose. Leave it empty when the
    /// vertices are already given in their bones' spaces.
    std::vector<Mat4> bindPoses;
    /// A cheaper mesh on the same bones, whose one sub-mesh casts the shadow in a renderer. Optional.
    MeshPtr shadow;
};

/// Finished geometry. Renderers that share one `Mesh` are drawn together, so build each mesh once.
class Mesh {
public:
    static constexpr int MaxBlendShapes = 4;

    /// Throws `IndexError` when an index, a bone or a blend shape does not fit the vertices.
    static MeshPtr Create(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }
    explicit Mesh(MeshData meshData);

    const MeshData& Data() const { return data; }
    int SubMeshCount() const { return static_cast<int>(data.subMeshes.size()); }
    int TriangleCount() const;
    /// −1 for an unknown name.
    int BlendShapeIndex(std::string_view name) const;

    /// Around the vertices as given.
    const Bounds& GetBounds() const { return bounds; }
    /// The same, with room for every blend shape.
    const Bounds& Reach() const { return reach; }
    bool HasTranslucentVertices() const { return translucent; }

    /// What one bone carries, in that bone's space, with room for every blend shape.
    struct BoneExtent {
        int bone;
        Bounds bounds;
    };
    /// One for each bone that carries a vertex, in rising order.
    const std::vector<BoneExtent>& BoneExtents() const { return boneExtents; }
    int BoneCount() const { return boneExtents.empty() ? 0 : boneExtents.back().bone + 1; }

private:
    MeshData data;
    Bounds bounds;
    Bounds reach;
    std::vector<BoneExtent> boneExtents;
    bool translucent = false;
};
