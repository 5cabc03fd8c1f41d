/*
 * Builds triangle meshes for simple solids, largely by sweeping rows of vertices over a surface.
 * Circle, RoundedRectangle and OutlineAt make the rows, and Loft joins neighbouring ones into
 * triangles. Loft relies on rows of one length and on the order of columns and rows, which decides
 * the side a triangle faces. Rows may lie on top of each other, for a hard edge or a pole, because
 * AddTriangle drops triangles whose corners coincide. Flat outlines go through Orient and then
 * ClipEars instead.
 */
#include "platform/render/shapes/Shapes.h"

namespace {

using Row = std::vector<Model::Vertex>;

/// Leaves out a triangle with two corners in one place, as at a pole.
void AddTriangle(Model& model, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto coincide = [&](std::uint32_t first, std::uint32_t second) {
        return Distance(model.vertices[first].position, model.vertices[second].position) < 1e-6f;
    };
    if (!coincide(a, b) && !coincide(b, c) && !coincide(c, a)) model.triangles.push_back({{a, b, c}});
}

/// Joins rows of equal length, which run from +Z toward +X and are listed from the bottom up.
Model Loft(const std::vector<Row>& rows) {
    Model model;
    // The first row sets the width for all. Fewer than two rows or columns would make the texture
    // coordinates below divide by zero.
    const auto width = static_cast<std::uint32_t>(rows.front().size());
    for (std::uint32_t row = 0; row < rows.size(); ++row) {
        for (std::uint32_t column = 0; column < width; ++column) {
            model.vertices.push_back(rows[row][column]);
            model.vertices.back().uv = {column / (width - 1.f), row / (rows.size() - 1.f)};
            if (row == 0 || column == 0) continue;
            const std::uint32_t corner = row * width + column;
            // With a width of 3, row 1 and column 1 give corner 4 and the triangles 0, 1, 4 and 0,
            // 4, 3, counter-clockwise seen from outside.
            AddTriangle(model, corner - width - 1, corner - width, corner);
            AddTriangle(model, corner - width - 1, corner, corner - 1);
        }
    }
    return model;
}

Vec3 Around(float radians) {
    return {std::sin(radians), 0, std::cos(radians)};
}

/// Starts half a face round, so that a face and not an edge looks along +Z.
Vec3 SideDirection(int side, int sides) {
    // The remainder makes the closing direction exactly equal to the first. With 4 sides the
    // directions are 45, 135, 225 and 315 degrees.
    return Around(2 * Pi * (side % sides + 0.5f) / sides);
}

// Makes sides + 1 vertices: the last repeats the first in place, so that the texture can end at 1
// there and start at 0.
Row Circle(Vec2 point, Vec2 normal, int sides) {
    Row row;
    for (int side = 0; side <= sides; ++side) {
        const Vec3 out = SideDirection(side, sides);
        row.push_back({out * point.x + Axis::Up * point.y, out * normal.x + Axis::Up * normal.y});
    }
    return row;
}

/// The circles of a sphere from one latitude to another, in quarter turns from the equator.
void AddLatitudes(std::vector<Row>& rows, float radius, float y, Vec2 latitudes, int rings, int sides) {
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = Pi / 2 * Lerp(latitudes.x, latitudes.y, static_cast<float>(ring) / rings);
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        // In floats the cosine at a pole is not quite zero. Snapping it puts the whole circle in
        // one point, whatever the radius.
        const float width = std::abs(normal.x) < 1e-5f ? 0 : normal.x * radius;
        rows.push_back(Circle({width, y + normal.y * radius}, normal, sides));
    }
}

Model SphereBand(float radius, Vec2 latitudes, int sides, int rings) {
    std::vector<Row> rows;
    AddLatitudes(rows, radius, 0, latitudes, rings, sides);
    return Loft(rows);
}

/// To the right of the way from one point to the other.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    // An edge straight up, from {0, 0} to {0, 1}, gives {1, 0}, which is outward for a
    // counter-clockwise outline.
    return Normalized({to.y - from.y, from.x - to.x, 0});
}

// Draws a quarter circle of steps + 1 vertices about each corner of `inner`; the jumps between
// quarters are the straight sides. `steps` must be at least 1.
Row RoundedRectangle(Vec3 inner, float radius, float latitude, int steps) {
    constexpr std::array<Vec2, 4> Corners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    Row row;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const Vec3 out = Around(Pi / 2 * (corner + static_cast<float>(step) / steps));
            const Vec3 normal = out * std::cos(latitude) + Axis::Up * std::sin(latitude);
            row.push_back({inner * Vec3(Corners[corner].x, 1, Corners[corner].y) + normal * radius, normal});
        }
    }
    row.push_back(row.front());
    return row;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Orders an outline so that its inside lies to the left.
void Orient(std::vector<Vec2>& outline) {
    // Sums to twice the signed area, negative for a clockwise outline.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

// The outline must turn left at the tip, and no other remaining point may lie in the triangle or
// on its edge. Points in the same place as a corner are ignored, the corners themselves included.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<std::uint32_t>& left,
           const Model::Triangle& ear) {
    const Vec2 a = outline[ear.corners[0]], b = outline[ear.corners[1]], c = outline[ear.corners[2]];
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 point = outline[index];
               return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                      Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
           });
}

// Starts again from the first point after each cut, since a cut can turn its neighbours into ears.
// A square gives 3, 0, 1 and then 3, 1, 2. The search also ends after a round without an ear, so
// an outline that crosses itself may get fewer triangles.
std::vector<Model::Triangle> ClipEars(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Model::Triangle> triangles;
    for (std::size_t tip = 0; left.size() >= 3 && tip < left.size();) {
        const std::size_t count = left.size();
        const Model::Triangle ear{{left[(tip + count - 1) % count], left[tip], left[(tip + 1) % count]}};
        if (IsEar(outline, left, ear)) {
            triangles.push_back(ear);
            left.erase(left.begin() + tip);
            tip = 0;
        } else {
            ++tip;
        }
    }
    return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    constexpr float SharpestMitre = 0.3f;
    std::vector<Vec2> inset;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = EdgeNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = EdgeNormal(outline[i], outline[(i + 1) % count]);
        // At a right angle the dot product is 0, and the point moves by `distance` along both
        // normals. The lower bound limits the shift of very sharp corners and keeps the divisor
        // above zero where an edge doubles back.
        const float mitre = std::max(1 + glm::dot(before, after), SharpestMitre);
        inset.push_back(outline[i] - (before + after) * distance / mitre);
    }
    return inset;
}

Row OutlineAt(const std::vector<Vec2>& outline, float z) {
    Row row;
    for (const Vec2& point : outline) row.push_back({Vec3(point, z)});
    row.push_back(row.front());
    return row;
}

}  // namespace

Model Shapes::Box(Vec3 size) {
    const Model top = Plane({1, 1}).At({0, 0.5f, 0});
    return Model{top, top.Turn({180, 0, 0}), top.Turn({-90, 0, 0}).Ring(4)}.Scale(size);
}

Model Shapes::RoundedBox(Vec3 size, float radius, int steps) {
    // A larger radius would turn `inner` negative. For size {2, 1, 2}, a radius of 0.8 becomes 0.5
    // and `inner` {0.5, 0, 0.5}.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 inner = size / 2.f - radius;
    std::vector<Row> rows;
    // Both loops make a row at latitude 0, one low and one high, and Loft spans the upright sides
    // between them.
    for (int step = -steps; step <= 0; ++step) {
        rows.push_back(RoundedRectangle(inner * Vec3(1, -1, 1), radius, Pi / 2 * step / steps, steps));
    }
    for (int step = 0; step <= steps; ++step) {
        rows.push_back(RoundedRectangle(inner, radius, Pi / 2 * step / steps, steps));
    }
    const Model top = Plane({inner.x * 2, inner.z * 2}).At({0, size.y / 2, 0});
    return {Loft(rows), top, top.Turn({180, 0, 0})};
}

Model Shapes::Sphere(float radius, int sides, int rings) {
    return SphereBand(radius, {-1, 1}, sides, rings);
}

Model Shapes::Ellipsoid(Vec3 radii, int sides, int rings) {
    return Sphere(1, sides, rings).Scale(radii);
}

Model Shapes::Dome(float radius, int sides, int rings) {
    return SphereBand(radius, {0, 1}, sides, rings);
}

Model Shapes::Capsule(float radius, float height, int sides, int capRings) {
    // For radius 0.5 and height 2 the centres lie at y = ±0.5. A height under two radii gives a
    // sphere.
    const Vec3 top = Axis::Up * std::max(height / 2 - radius, 0.f);
    return Limb(-top, top, radius, radius, sides, capRings);
}

Model Shapes::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, int capRings) {
    std::vector<Row> rows;
    AddLatitudes(rows, fromRadius, 0, {-1, 0}, capRings, sides);
    // The lower cap ends and the upper one starts with a row at its equator, so Loft makes the
    // wall between them.
    AddLatitudes(rows, toRadius, Distance(from, to), {0, 1}, capRings, sides);
    return Loft(rows).Toward(from == to ? Axis::Up : to - from).At(from);
}

Model Shapes::Cylinder(float radius, float height, int sides) {
    const float top = height / 2;
    return Lathe({{0, -top}, {radius, -top}, {radius, top}, {0, top}}, sides);
}

Model Shapes::Cone(float radius, float height, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides);
}

Model Shapes::Disc(float radius, int sides) {
    Model disc;
    for (int side = 0; side < sides; ++side) {
        const Vec3 out = SideDirection(side, sides);
        disc.vertices.push_back({out * radius, Axis::Up, Vec2(out.x, out.z) / 2.f + 0.5f});
        if (side >= 2) AddTriangle(disc, 0, side - 1, side);
    }
    return disc;
}

Model Shapes::Plane(Vec2 size) {
    Model plane;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 point = (uv - 0.5f) * size;
        plane.vertices.push_back({{point.x, 0, point.y}, Axis::Up, uv});
    }
    plane.triangles = {{{0, 1, 2}}, {{0, 2, 3}}};
    return plane;
}

Model Shapes::Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<Row> rows;
    for (int step = 0; step <= tubeSides; ++step) {
        // The last step falls back to angle 0, so the last circle meets the first exactly.
        const float angle = 2 * Pi * (step % tubeSides) / tubeSides;
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        rows.push_back(Circle(Vec2(radius, 0) + normal * tubeRadius, normal, sides));
    }
    return Loft(rows);
}

Model Shapes::Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    std::vector<Row> rows;
    const std::size_t last = profile.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 below =
            i > 0 ? EdgeNormal(profile[i - 1], profile[i]) : EdgeNormal(profile[0], profile[1]);
        const Vec2 above = i < last ? EdgeNormal(profile[i], profile[i + 1]) : below;
        // A cylinder's rim turns by 90 degrees, from {0, -1} to {1, 0}, so it gets two circles in
        // one place with a normal each. Clamping keeps a dot product rounded past 1 from making
        // the angle NaN.
        if (glm::degrees(std::acos(std::clamp(glm::dot(below, above), -1.f, 1.f))) > creaseDegrees) {
            rows.push_back(Circle(profile[i], below, sides));
            rows.push_back(Circle(profile[i], above, sides));
        } else {
            rows.push_back(Circle(profile[i], Normalized(Vec3(below + above, 0)), sides));
        }
    }
    return Loft(rows);
}

Model Shapes::Tube(const std::vector<TubePoint>& path, int sides) {
    std::vector<Row> rows;
    Quat frame;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const TubePoint& before = path[i > 0 ? i - 1 : i];
        const TubePoint& after = path[std::min(i + 1, path.size() - 1)];
        // Each circle turns as little as it can from the last, so the tube does not twist.
        frame = FromToRotation(frame * Axis::Up, after.position - before.position) * frame;
        // Tilts the normal with the taper: radii 2 and 1 at a distance of 1 give {1, 1}
        // normalized, leaning toward the thin end.
        const Vec2 normal =
            EdgeNormal({before.radius, 0}, {after.radius, Distance(before.position, after.position)});
        rows.push_back(Circle({path[i].radius, 0}, normal, sides));
        for (auto& vertex : rows.back())
            vertex = {path[i].position + frame * vertex.position, frame * vertex.normal};
    }
    return Loft(rows);
}

Model Shapes::Polygon(std::vector<Vec2> outline) {
    // ClipEars accepts only left turns as ears, so the outline must run counter-clockwise.
    Orient(outline);
    Model polygon;
    for (const Vec2& point : outline) polygon.vertices.push_back({Vec3(point, 0), Axis::Forward, point});
    polygon.triangles = ClipEars(outline);
    return polygon;
}

Model Shapes::Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    Orient(outline);
    const float front = depth / 2;
    // A bevel beyond half the depth would make the two middle outlines pass each other; at the
    // limit they meet at z = 0.
    bevel = std::min(bevel, front);
    const std::vector<Vec2> face = Inset(outline, bevel);
    const Model wall = Loft({OutlineAt(face, -front), OutlineAt(outline, bevel - front),
                             OutlineAt(outline, front - bevel), OutlineAt(face, front)});
    const Model cap = Polygon(face).At({0, 0, front});
    return {wall.Faceted(), cap, cap.Scale({1, 1, -1})};
}
