/*
 * Edits triangle geometry by copying a model and changing the copy's vertices or triangles.
 * Placing and deforming both end in `Reorient`, which keeps normals and blend shape offsets in
 * step with the positions. Operations that need hard edges first split shared vertices, then
 * discard those that no triangle uses. Bones stay names until `ToMesh` turns them into indices, so
 * parts can be mirrored and joined without a skeleton.
 */
#include "platform/render/shapes/Model.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "platform/core/Errors.h"

namespace {

/// Takes normals where `linear` takes positions, also when it flattens an axis.
glm::mat3 NormalMatrix(const glm::mat3& linear) {
    // The cofactors are the inverse transpose times the determinant. Without a division they also
    // work when the determinant is 0. A scale of (2, 1, 1) gives the diagonal (1, 2, 2), which
    // tilts normals away from the stretched axis.
    const glm::mat3 cofactors{glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1])};
    // The determinant's sign would turn normals inward under a mirroring, so it is taken out
    // again.
    return glm::determinant(linear) < 0 ? -cofactors : cofactors;
}

/// `Normalized` would take the normal of a tiny triangle for zero.
Vec3 Direction(Vec3 vector) {
    const float length = Length(vector);
    // A zero vector has no direction; up stands in for it, so no division by zero reaches the
    // mesh.
    return length > 0 ? vector / length : Axis::Up;
}

void Reorient(Model::Vertex& vertex, const glm::mat3& linear) {
    const glm::mat3 normalMatrix = NormalMatrix(linear);
    const Vec3 normal = Direction(normalMatrix * vertex.normal);
    for (auto& morph : vertex.morphs) {
        // `morph.normal` is a difference between two unit normals, so the target's normal is
        // rebuilt, turned and normalised before subtracting. This needs the old `vertex.normal`,
        // which is why that is replaced last.
        morph = {linear * morph.position, Direction(normalMatrix * (vertex.normal + morph.normal)) - normal};
    }
    vertex.normal = normal;
}

int BoneIndex(std::span<const BoneLayout> skeleton, const std::string& name) {
    // Without a name or a skeleton the vertex goes to bone 0, and nothing is looked up.
    if (name.empty() || skeleton.empty()) return 0;
    const auto found = std::ranges::find(skeleton, name, &BoneLayout::name);
    if (found == skeleton.end()) throw AssetError(fmt::format("A model uses the unknown bone '{}'", name));
    return static_cast<int>(found - skeleton.begin());
}

}  // namespace

std::string MirroredBoneName(std::string name) {
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

Model::Model(std::initializer_list<Model> parts) {
    for (const Model& part : parts) Add(part);
}

Model& Model::Add(const Model& part) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    for (Triangle triangle : part.triangles) {
        // Corners index the part's own vertices. After 10 existing vertices, its corner 2 becomes
        // 12.
        for (auto& corner : triangle.corners) corner += first;
        triangles.push_back(triangle);
    }
    morphCount = std::max(morphCount, part.morphCount);
    return *this;
}

Model Model::WithEachVertex(const std::function<void(Vertex&)>& change) const {
    // Vertices are visited in their stored order, on which `Morph` relies.
    Model changed = *this;
    std::ranges::for_each(changed.vertices, change);
    return changed;
}

Model Model::At(Vec3 offset) const {
    return WithEachVertex([&](Vertex& vertex) { vertex.position += offset; });
}

Model Model::Turn(Vec3 eulerDegrees) const {
    return Transformed(glm::mat4_cast(FromEuler(eulerDegrees)));
}

Model Model::Scale(Vec3 factors) const {
    return Transformed(ComposeMatrix({}, {}, factors));
}

Model Model::Toward(Vec3 direction) const {
    return Transformed(glm::mat4_cast(FromToRotation(Axis::Up, direction)));
}

Model Model::Transformed(const Mat4& matrix) const {
    const glm::mat3 linear(matrix);
    Model moved = WithEachVertex([&](Vertex& vertex) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        Reorient(vertex, linear);
    });
    // A mirroring reverses the winding of each triangle; swapping two corners restores which side
    // is the front.
    if (glm::determinant(linear) < 0) {
        for (auto& triangle : moved.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return moved;
}

Model Model::Mirrored() const {
    return Scale({-1, 1, 1}).WithEachVertex([](Vertex& vertex) {
        vertex.bone = MirroredBoneName(vertex.bone);
    });
}

Model Model::Ring(int copies) const {
    Model ring;
    for (int i = 0; i < copies; ++i) ring.Add(Turn({0, 360.f * i / copies, 0}));
    return ring;
}

Model Model::Deform(const std::function<Vec3(Vec3)>& move) const {
    constexpr float Step = 1e-3f;
    return WithEachVertex([&](Vertex& vertex) {
        const auto slope = [&](Vec3 axis) {
            // Central differences give the columns of the local linear map. `move` is thus also
            // called 0.001 to either side of each vertex and has to be defined there.
            return (move(vertex.position + axis * Step) - move(vertex.position - axis * Step)) / (2 * Step);
        };
        // The slopes are measured at the old position, so this comes before the move.
        Reorient(vertex, {slope(Axis::Right), slope(Axis::Up), slope(Axis::Forward)});
        vertex.position = move(vertex.position);
    });
}

Model Model::Taper(float bottom, float top) const {
    const Bounds bounds = GetBounds();
    // A flat or empty model has no height to divide by and stays as it is.
    if (bounds.Size().y <= 0) return *this;
    return Deform([&](Vec3 point) {
        // `Taper(1, 0.5f)` on a model of height 2 gives the factor 0.75 halfway up.
        const float factor = LerpUnclamped(bottom, top, (point.y - bounds.min.y) / bounds.Size().y);
        return point * Vec3(factor, 1, factor);
    });
}

// The old corners stay in `vertices`, so callers finish with `DropUnusedVertices`. The returned
// span holds only until `vertices` grows again, hence until the next call.
std::span<Model::Vertex> Model::Detach(Triangle& triangle) {
    for (auto& corner : triangle.corners) {
        vertices.push_back(vertices[corner]);
        corner = static_cast<std::uint32_t>(vertices.size() - 1);
    }
    return std::span(vertices).last(3);
}

void Model::DropUnusedVertices() {
    std::vector<Vertex> used;
    std::vector<std::optional<std::uint32_t>> newIndex(vertices.size());
    for (auto& triangle : triangles) {
        for (auto& corner : triangle.corners) {
            // Vertices are renumbered in order of first use: if the first triangle has corners 4,
            // 2 and 7, they become 0, 1 and 2. Later uses find the number already given.
            if (!newIndex[corner]) {
                newIndex[corner] = static_cast<std::uint32_t>(used.size());
                used.push_back(vertices[corner]);
            }
            corner = *newIndex[corner];
        }
    }
    vertices = std::move(used);
}

Vec3 Model::CenterOf(const Triangle& triangle) const {
    const auto [a, b, c] = triangle.corners;
    return (vertices[a].position + vertices[b].position + vertices[c].position) / 3.f;
}

Model Model::Faceted() const {
    Model faceted = *this;
    for (auto& triangle : faceted.triangles) {
        const auto corners = faceted.Detach(triangle);
        const Vec3 origin = corners[0].position;
        // The normal points to the side from which the corners run counterclockwise.
        const Vec3 normal = Direction(glm::cross(corners[1].position - origin, corners[2].position - origin));
        for (Vertex& corner : corners) corner.normal = normal;
    }
    faceted.DropUnusedVertices();
    return faceted;
}

Model Model::Without(const std::function<bool(Vec3)>& hidden) const {
    Model cut = *this;
    std::erase_if(cut.triangles, [&](const Triangle& triangle) { return hidden(CenterOf(triangle)); });
    cut.DropUnusedVertices();
    return cut;
}

Model Model::Coarsened(float cellSize) const {
    Model coarse;
    coarse.morphCount = morphCount;
    std::map<std::tuple<std::string, float, float, float>, std::uint32_t> cells;
    std::vector<std::uint32_t> mergedInto;
    // There can be no more cells than vertices, so this has room for every count.
    std::vector<float> mergedCount(vertices.size());
    for (const Vertex& vertex : vertices) {
        const Vec3 cell = glm::floor(vertex.position / cellSize);
        // The size is taken before the insertion, so a new cell's number is the index at which its
        // vertex is pushed next. The bone is part of the key, which keeps nearby limbs from
        // fusing.
        const auto [entry, isNew] = cells.try_emplace({vertex.bone, cell.x, cell.y, cell.z}, cells.size());
        if (isNew) coarse.vertices.push_back(vertex);
        Vec3& mean = coarse.vertices[entry->second].position;
        // A running mean: x values 1, 2 and 6 give 1, then 1.5, then 3. Normal, colour and the
        // rest remain those of the cell's first vertex.
        mean += (vertex.position - mean) / ++mergedCount[entry->second];
        mergedInto.push_back(entry->second);
    }

    std::set<decltype(Triangle::corners)> seen;
    for (Triangle triangle : triangles) {
        auto& corners = triangle.corners;
        for (std::uint32_t& corner : corners) corner = mergedInto[corner];
        // Starting at the smallest index makes equal triangles compare equal, while rotation keeps
        // the winding: (7, 2, 5) becomes (2, 5, 7), but its back face (2, 7, 5) stays distinct.
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        const bool collapsed =
            corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0];
        if (!collapsed && seen.insert(corners).second) coarse.triangles.push_back(triangle);
    }
    coarse.DropUnusedVertices();
    return coarse;
}

Model Model::Morph(int index, const Model& target) const {
    if (target.vertices.size() != vertices.size())
        throw AssetError("A blend shape has other vertices than its model");
    // Vertices are paired by position in the list, so `target` must keep the order of this model's
    // vertices.
    auto goal = target.vertices.begin();
    Model morphing = WithEachVertex([&](Vertex& vertex) {
        vertex.morphs.at(index) = {goal->position - vertex.position, goal->normal - vertex.normal};
        ++goal;
    });
    // Counts up to the highest index used: setting only shape 1 makes the count 2.
    morphing.morphCount = std::max(morphCount, index + 1);
    return morphing;
}

Model Model::Paint(Color color) const {
    return WithEachVertex([&](Vertex& vertex) { vertex.color = color; });
}

Model Model::Paint(Color bottom, Color top) const {
    const Bounds bounds = GetBounds();
    return WithEachVertex([&](Vertex& vertex) {
        // The bounds span the whole model. Between heights 0 and 2, a vertex at 0.5 is a quarter
        // of the way to `top`.
        vertex.color = Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
    });
}

Model Model::Paint(std::uint32_t bottom, std::uint32_t top) const {
    return Paint(Color::Hex(bottom), Color::Hex(top));
}

Model Model::PaintWhere(std::uint32_t rgb, const std::function<bool(Vec3)>& chosen) const {
    Model painted = *this;
    for (auto& triangle : painted.triangles) {
        if (!chosen(painted.CenterOf(triangle))) continue;
        // Own corners keep the colour from bleeding into neighbouring triangles that share them.
        for (Vertex& corner : painted.Detach(triangle)) corner.color = Color::Hex(rgb);
    }
    painted.DropUnusedVertices();
    return painted;
}

Model Model::On(const std::string& bone) const {
    return WithEachVertex([&](Vertex& vertex) { vertex.bone = bone; });
}

Model Model::Slot(int slot) const {
    Model assigned = *this;
    for (auto& triangle : assigned.triangles) triangle.slot = slot;
    return assigned;
}

Bounds Model::GetBounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex rather than the origin keeps the origin out of the bounds of a model
    // placed elsewhere.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

MeshPtr Model::ToMesh(std::span<const BoneLayout> skeleton) const {
    MeshData data;
    data.blendShapes.resize(morphCount);
    for (const Vertex& vertex : vertices) {
        data.vertices.push_back(
            {vertex.position, vertex.normal, vertex.uv, vertex.color, BoneIndex(skeleton, vertex.bone)});
        for (int i = 0; i < morphCount; ++i) {
            data.blendShapes[i].positionOffsets.push_back(vertex.morphs[i].position);
            data.blendShapes[i].normalOffsets.push_back(vertex.morphs[i].normal);
        }
    }
    for (const Triangle& triangle : triangles) {
        // A slot beyond the end adds the ones below it too: slot 2 first makes three submeshes,
        // with 0 and 1 empty until triangles arrive.
        if (triangle.slot >= std::ssize(data.subMeshes)) data.subMeshes.resize(triangle.slot + 1);
        auto& indices = data.subMeshes[triangle.slot].indices;
        indices.insert(indices.end(), triangle.corners.begin(), triangle.corners.end());
    }
    // Bones are unrotated at rest, so undoing a bone's placement is a plain shift: for a bone at
    // height 1, a vertex at 1.2 lies at 0.2.
    for (const BoneLayout& bone : skeleton)
        data.bindPoses.push_back(ComposeMatrix(-bone.position, {}, Vec3(1)));
    return Mesh::Create(std::move(data));
}
