/*
 * Gathers what one view has to draw, as mesh items and loose triangles, without drawing it. Begin
 * sets the view and empties the lists, so it comes before any submission: depths are measured from
 * that view, and bone and vertex indices count from the emptied lists. Triangles pass through
 * BeginTriangles, which records the item and its corners before the indices follow. Meshes are
 * placed by Place or PlaceBones, become items in AddSubMesh, and are folded by Keep into the item
 * before them when the two can share a draw call.
 */
#include "platform/render/DrawList.h"

#include <tuple>
#include <utility>

namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::size_t QuadCorners = 4;
/// A fading mesh keeps its shadow until it is half gone.
constexpr float LeastShadowAlpha = 0.5f;

// GLM indexes a matrix by column, so it is transposed to reach its rows. The row left out is (0,
// 0, 0, 1) for any affine matrix.
AffineRows RowsOf(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

// A negative determinant means that the winding of triangles is flipped: a scale of (-1, 1, 1)
// does it, while (-1, -1, 1) is only a turn.
bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

BlendKind BlendKindOf(const Material& material) {
    if (material.dstBlend == BlendFactor::One) return BlendKind::Additive;
    return material.alphaPremultiply ? BlendKind::KeepHighlights : BlendKind::Fade;
}

MeshSurface SurfaceOf(const Material& material, const MaterialPropertyBlock& block,
                      const MeshPlacement& placement, Color tint) {
    // A block's glow counts only when the material itself emits.
    const Color glow = material.emission ? block.emissionColor.value_or(material.emissionColor) : Color();
    return {.color = block.color.value_or(material.color) * tint,
            .emission = {glow.r, glow.g, glow.b},
            .firstBone = static_cast<float>(placement.firstBone),
            .glossiness = block.glossiness.value_or(material.glossiness),
            .metallic = block.metallic.value_or(material.metallic),
            .vertexColorShare = material.vertexColors ? 1.f : 0.f,
            .blendKind = static_cast<float>(BlendKindOf(material))};
}

MeshInstance InstanceOf(const Material& material, const MeshSurface& surface,
                        const MeshPlacement& placement) {
    return {.matrix = placement.matrix,
            .surfaces = {surface, surface},
            .mainTiling = {material.mainMap.scale, material.mainMap.offset},
            .detailTiling = {material.detailMap.scale, material.detailMap.offset},
            .shapeWeights = placement.shapeWeights};
}

/// Whether `odd` is the next sub-mesh of the very thing that `even` shows, and differs only in its surface.
bool CanPair(const MeshItem& even, const MeshItem& odd) {
    // Pairs start at an even sub-mesh: 0 goes with 1 and 2 with 3, but never 1 with 2. An item
    // that already has its partner has a subMeshCount of 2, fails the comparison of states below,
    // and so takes no second one.
    if (odd.state.subMesh % 2 == 0 || even.state.mesh != odd.state.mesh) return false;
    MeshState next = even.state;
    ++next.subMesh;
    const auto shared = [](const MeshItem& item) {
        const MeshInstance& instance = item.instance;
        return std::tie(item.order.sortOrder, item.order.renderQueue, item.castsShadows, item.shadowOnly,
                        instance.matrix, instance.mainTiling, instance.detailTiling, instance.shapeWeights,
                        instance.surfaces[0].firstBone, instance.surfaces[0].blendKind);
    };
    return next == odd.state && shared(even) == shared(odd);
}

}  // namespace

void DrawList::Begin(const View& newView) {
    view = newView;
    meshes.clear();
    triangles.clear();
    vertices.clear();
    vertexIndices.clear();
    bones.clear();
}

// The item claims its index range at the present end of vertexIndices, so the caller must append
// exactly indexCount indices before anything else is submitted. The result is where the corners
// begin in the shared vertices, to be added to each index.
std::uint32_t DrawList::BeginTriangles(const DrawStyle& style, Vec3 sortPoint,
                                       std::span<const DrawVertex> corners, std::size_t indexCount) {
    const DrawOrder order{style.sortOrder, style.renderQueue, view.DepthOf(sortPoint), NextSequence()};
    triangles.push_back({order, style, static_cast<int>(vertexIndices.size()), static_cast<int>(indexCount)});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    return first;
}

void DrawList::AddTriangles(const DrawStyle& style, Vec3 sortPoint, std::span<const DrawVertex> corners,
                            std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    const std::uint32_t first = BeginTriangles(style, sortPoint, corners, indices.size());
    for (const std::uint32_t index : indices) vertexIndices.push_back(first + index);
}

void DrawList::AddQuads(const DrawStyle& style, Vec3 sortPoint, std::span<const DrawVertex> corners) {
    // Corners beyond the last full four are stored but never drawn: 10 corners make 2 quads and 12
    // indices. If the first quad starts at vertex 0, the second gets 4, 5, 6, 4, 6, 7.
    const std::size_t quads = corners.size() / QuadCorners;
    if (quads == 0) return;
    std::uint32_t first = BeginTriangles(style, sortPoint, corners, quads * QuadIndices.size());
    for (std::size_t quad = 0; quad < quads; ++quad, first += QuadCorners) {
        for (const std::uint32_t index : QuadIndices) vertexIndices.push_back(first + index);
    }
}

void DrawList::AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& matrix,
                       const MeshOptions& options) {
    const MeshPlacement placement = Place(*mesh, matrix);
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh)
        AddSubMesh(mesh, subMesh, material, placement, options);
}

MeshPlacement DrawList::Place(const Mesh& mesh, const Mat4& matrix) const {
    return {
        .matrix = RowsOf(matrix), .bounds = mesh.Reach().Transformed(matrix), .mirrored = Mirrors(matrix)};
}

MeshPlacement DrawList::PlaceBones(const Mesh& mesh, std::span<const Mat4> boneToWorld) {
    MeshPlacement placement{.firstBone = static_cast<int>(bones.size())};
    // Room is made for every bone, though only those in BoneExtents are filled in, so that a
    // bone's index still counts from firstBone.
    bones.resize(bones.size() + boneToWorld.size());
    const auto& bindPoses = mesh.Data().bindPoses;
    bool first = true;
    for (const auto& [bone, extent] : mesh.BoneExtents()) {
        const Mat4& matrix = boneToWorld[bone];
        bones[placement.firstBone + bone] = RowsOf(bindPoses.empty() ? matrix : matrix * bindPoses[bone]);
        // The extent is moved by the bone's matrix alone, without the bind pose, so it has to be
        // given in the bone's own space.
        const Bounds placed = extent.Transformed(matrix);
        // The first bone replaces the default bounds instead of growing them, and it alone decides
        // whether the figure counts as mirrored.
        if (std::exchange(first, false)) {
            placement.bounds = placed;
            placement.mirrored = Mirrors(matrix);
        }
        placement.bounds.Encapsulate(placed);
    }
    return placement;
}

void DrawList::AddSubMesh(const MeshPtr& mesh, int subMesh, const Material& material,
                          const MeshPlacement& placement, const MeshOptions& options) {
    static const MaterialPropertyBlock NoOverrides;
    const MaterialPropertyBlock& block = options.block ? *options.block : NoOverrides;
    const MeshSurface surface = SurfaceOf(material, block, placement, options.tint);
    const TexturePtr& mainTexture = block.mainTexture ? block.mainTexture : material.mainMap.texture;
    const float alpha = surface.color.a;
    const BlendKind kind = BlendKindOf(material);

    bool blended = material.dstBlend != BlendFactor::Zero;
    // Only a mesh without extent on all three axes is dropped; a flat one still has a size and
    // stays.
    if (mesh->Data().subMeshes[subMesh].indices.empty() || placement.bounds.Size() == Vec3(0)) return;
    // KeepHighlights is let through even at alpha 0, where its highlights can still show.
    if (blended && alpha <= 0 && kind != BlendKind::KeepHighlights) return;

    // Until its fade begins a mesh is as good as opaque; drawn so, its far side cannot show through.
    const bool awaitsFade = blended && kind != BlendKind::Additive && alpha >= 1 && !mainTexture &&
                            !(material.vertexColors && mesh->HasTranslucentVertices());
    if (awaitsFade) blended = false;
    // At alpha 1 an untextured fading mesh is thus filed under Geometry and writes depth; at 0.99
    // it is blended again, with the queue and depth writing its material sets.
    const bool ownQueue = awaitsFade || material.renderQueue == RenderQueue::FromShader;
    // An untextured Fade mesh casts a shadow at alpha 0.6 but not at 0.4. Blended meshes with a
    // texture, or of another kind, cast none.
    const bool solidEnough =
        !blended || (kind == BlendKind::Fade && alpha >= LeastShadowAlpha && !mainTexture);

    Keep({.order = {options.sortOrder, ownQueue ? RenderQueue::Geometry : material.renderQueue,
                    view.DepthOf(placement.bounds.Center()), NextSequence()},
          .state = {.mesh = mesh,
                    .subMesh = subMesh,
                    .mainTexture = mainTexture,
                    .detailTexture = material.detailMap.texture,
                    .skinned = placement.firstBone >= 0,
                    .mirrored = placement.mirrored,
                    .blended = blended,
                    .writesDepth = material.zWrite || awaitsFade,
                    .testsDepth = material.zTest,
                    .cutout = material.alphaTest,
                    .unlit = material.unlit,
                    .doubleSided = material.doubleSided,
                    .receivesShadows = options.receivesShadows && !material.unlit},
          .instance = InstanceOf(material, surface, placement),
          .bounds = placement.bounds,
          .castsShadows = options.castsShadows && !material.unlit && solidEnough,
          .shadowOnly = options.shadowOnly});
}

// Only the latest item is considered, so the two sub-meshes of a pair must be submitted one right
// after the other. The pair keeps the order, depth and bounds of the even one.
void DrawList::Keep(MeshItem item) {
    if (meshes.empty() || !CanPair(meshes.back(), item)) return meshes.push_back(std::move(item));
    meshes.back().state.subMeshCount = 2;
    // An item arrives with the same surface in both slots, so replacing the second is enough to
    // give the odd sub-mesh its own.
    meshes.back().instance.surfaces[1] = item.instance.surfaces[1];
}
