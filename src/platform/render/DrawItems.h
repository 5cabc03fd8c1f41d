#pragma once

#include <array>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

/// Landmarks among one camera's sort orders. A canvas on the screen adds its own order to `ScreenCanvas`,
/// so models and particles moved to the interface's layer show on top of it unless they say otherwise.
namespace SortOrder {
inline constexpr int ScreenCanvas = -1000;
inline constexpr int Default = 0;
inline constexpr int AboveAll = 1000;
}  // namespace SortOrder

struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Color color = Color::White();  ///< Multiplies the texture.
};

enum class DrawBlend { Alpha, Additive };

/// How loose triangles are drawn. They never write depth.
struct DrawStyle {
    TexturePtr texture;  ///< None means plain white.
    DrawBlend blend = DrawBlend::Alpha;
    bool depthTest = true;  ///< Off, nothing drawn earlier hides them.
    int sortOrder = SortOrder::Default;
    int renderQueue = RenderQueue::Transparent;
};

struct MeshOptions {
    const MaterialPropertyBlock* block = nullptr;
    Color tint = Color::White();  ///< Multiplies the material's colour.
    bool castsShadows = true;
    bool receivesShadows = true;
    int sortOrder = SortOrder::Default;
    bool shadowOnly = false;
};

/// The top three rows of a matrix.
using AffineRows = std::array<Vec4, 3>;

/// Where a mesh stands for one picture.
struct MeshPlacement {
    AffineRows matrix;
    Bounds bounds;       ///< In the world.
    int firstBone = -1;  ///< In `DrawList::Bones`; −1 when `matrix` places the whole mesh.
    Vec4 shapeWeights;   ///< 1 is the full shape.
    bool mirrored = false;
};

/// The rest is what a `DrawList` stores.

struct DrawOrder {
    int sortOrder;
    int renderQueue;
    float depth;
    int sequence;  ///< Rises with every submission.
};

/// Everything that meshes must have in common to share a draw call.
struct MeshState {
    MeshPtr mesh;
    int subMesh;
    int subMeshCount = 1;  ///< 2 when the next sub-mesh is drawn in the same call.
    TexturePtr mainTexture;
    TexturePtr detailTexture;
    bool skinned;
    bool mirrored;
    bool blended;
    bool writesDepth;
    bool testsDepth;
    bool cutout;
    bool unlit;
    bool doubleSided;
    bool receivesShadows;

    bool operator==(const MeshState&) const = default;
};

/// What a material gives to one sub-mesh, laid out as the mesh shader reads it.
struct MeshSurface {
    Color color;
    Vec3 emission;
    float firstBone;
    float glossiness;
    float metallic;
    float vertexColorShare;
    float blendKind;  ///< A `BlendKind`.
};

/// Everything in which meshes of one draw call may differ, laid out as the mesh shader reads it.
struct MeshInstance {
    AffineRows matrix;
    /// For the even and for the odd sub-mesh, so that a figure's skin and gear take one call. They are the
    /// same when one sub-mesh is drawn.
    std::array<MeshSurface, 2> surfaces;
    Vec4 mainTiling;  ///< Scale, then offset.
    Vec4 detailTiling;
    Vec4 shapeWeights;
};

enum class BlendKind { Fade, KeepHighlights, Additive };

struct MeshItem {
    DrawOrder order;
    MeshState state;
    MeshInstance instance;
    Bounds bounds;
    bool castsShadows;
    bool shadowOnly;
};

struct TriangleItem {
    DrawOrder order;
    DrawStyle style;
    int firstIndex;
    int indexCount;
};
