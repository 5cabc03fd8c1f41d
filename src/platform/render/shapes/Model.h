#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

/// A joint of a skeleton. Bones are unrotated at rest; `position` is in the model's space.
struct BoneLayout {
    std::string name;
    std::string parent;  ///< Empty for a root. Parents come before their children.
    Vec3 position;
};

/// The other side's name: a final 'L' becomes 'R' and the reverse. Other names stay.
std::string MirroredBoneName(std::string name);

/// Geometry being composed from `Shapes`. `Add` and `AddPair` change a model; every other operation
/// returns a changed copy, and they apply in the order written:
///
///     static const MeshPtr mesh = Model{
///         Shapes::Sphere(0.3f).At({0, 1, 0}).Paint(0xF2C094),
///         Shapes::Cone(0.1f, 0.3f).Turn({0, 0, -30}).At({0.2f, 1.2f, 0}).Paint(0xFFFFFF).Paired(),
///     }.ToMesh();
///
/// The `static` is what lets every copy of a template share the mesh and be drawn in one batch.
class Model {
public:
    struct Vertex {
        struct Offset {
            Vec3 position;
            Vec3 normal;
        };

        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color = Color::White();
        std::string bone;
        std::array<Offset, Mesh::MaxBlendShapes> morphs;
    };
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        int slot = 0;
    };

    Model() = default;
    Model(std::initializer_list<Model> parts);

    Model& Add(const Model& part);
    Model& AddPair(const Model& part) { return Add(part.Paired()); }

    // Placing, about the model's origin.
    [[nodiscard]] Model At(Vec3 offset) const;
    [[nodiscard]] Model Turn(Vec3 eulerDegrees) const;
    [[nodiscard]] Model Scale(Vec3 factors) const;
    [[nodiscard]] Model Scale(float factor) const { return Scale(Vec3(factor)); }
    /// Turns +Y to `direction`.
    [[nodiscard]] Model Toward(Vec3 direction) const;
    [[nodiscard]] Model Transformed(const Mat4& matrix) const;
    /// Flipped in X, on the other side's bones.
    [[nodiscard]] Model Mirrored() const;
    /// Together with its mirror image.
    [[nodiscard]] Model Paired() const { return {*this, Mirrored()}; }
    /// That many copies, evenly turned about Y.
    [[nodiscard]] Model Ring(int copies) const;

    // Shaping.
    /// Moves every vertex through a smooth function; the normals follow.
    [[nodiscard]] Model Deform(const std::function<Vec3(Vec3)>& move) const;
    /// Scales X and Z by a factor that runs from `bottom` to `top` over the model's height.
    [[nodiscard]] Model Taper(float bottom, float top) const;
    /// Flat-shaded. Shapes start out smooth.
    [[nodiscard]] Model Faceted() const;
    /// Without the triangles whose centre `hidden` accepts.
    [[nodiscard]] Model Without(const std::function<bool(Vec3)>& hidden) const;
    /// With far fewer triangles, for a shadow: a bone's vertices within one cube of that size become one.
    [[nodiscard]] Model Coarsened(float cellSize) const;
    /// Blend shape `index` turns it into `target`: the same shapes, otherwise placed or deformed.
    [[nodiscard]] Model Morph(int index, const Model& target) const;

    // Vertex colours, which the material's colour multiplies.
    [[nodiscard]] Model Paint(Color color) const;
    [[nodiscard]] Model Paint(std::uint32_t rgb) const { return Paint(Color::Hex(rgb)); }
    /// A gradient over the model's height.
    [[nodiscard]] Model Paint(Color bottom, Color top) const;
    [[nodiscard]] Model Paint(std::uint32_t bottom, std::uint32_t top) const;
    /// Paints, with hard edges, the triangles whose centre `chosen` accepts.
    [[nodiscard]] Model PaintWhere(std::uint32_t rgb, const std::function<bool(Vec3)>& chosen) const;

    /// Carried by that bone. Parts without one go on the first bone.
    [[nodiscard]] Model On(const std::string& bone) const;
    /// Drawn with that material slot; 0 unless set.
    [[nodiscard]] Model Slot(int slot) const;

    Bounds GetBounds() const;
    /// Bones are numbered as in `skeleton`. Throws `AssetError` for one that it lacks; with no skeleton
    /// the mesh is rigid.
    MeshPtr ToMesh(std::span<const BoneLayout> skeleton = {}) const;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    int morphCount = 0;

private:
    Model WithEachVertex(const std::function<void(Vertex&)>& change) const;
    /// Gives `triangle` its own copies of its corners, which become the last three vertices.
    std::span<Vertex> Detach(Triangle& triangle);
    void DropUnusedVertices();
    Vec3 CenterOf(const Triangle& triangle) const;
};
