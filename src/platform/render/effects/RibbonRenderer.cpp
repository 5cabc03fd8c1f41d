/*
 * Turns a row of points into a band of quads. Draw takes the points from the subclass through
 * AppendPoints, drops repeats, measures the length and gives each point two corners, with SideAt
 * setting their direction and the share of the length setting width and colour. The point and
 * corner buffers are shared, so they are cleared before being filled.
 */
#include "platform/render/effects/RibbonRenderer.h"

#include "platform/render/DrawList.h"

namespace {

float LengthOf(std::span<const Vec3> points) {
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index)
        length += Distance(points[index - 1], points[index]);
    return length;
}

}  // namespace

Bounds RibbonRenderer::GetBounds() const {
    std::vector<Vec3> points;
    AppendPoints(GetTransform().WorldMatrix(), points);
    const Vec3 first = points.empty() ? GetTransform().Position() : points.front();
    Bounds bounds{first, first};
    for (const Vec3& point : points) bounds.Encapsulate(point);
    return bounds;
}

Vec3 RibbonRenderer::SideAt(std::size_t index, Vec3 cameraPosition) const {
    const Vec3 point = spine[index];
    const Vec3 before = spine[index > 0 ? index - 1 : index];
    const Vec3 after = spine[std::min(index + 1, spine.size() - 1)];
    // At either end one difference is zero and the other alone gives the direction, which relies
    // on Normalized turning a zero vector into zero.
    const Vec3 along = Normalized(point - before) + Normalized(after - point);
    return Normalized(glm::cross(along, facing == RibbonFacing::Flat ? Axis::Up : cameraPosition - point));
}

void RibbonRenderer::Draw(DrawList& list) {
    spine.clear();
    AppendPoints(GetTransform().DrawMatrix(), spine);
    spine.erase(std::unique(spine.begin(), spine.end()), spine.end());
    const float length = LengthOf(spine);
    // No points or a single one also give zero, and `share` would then divide by it.
    if (length == 0) return;

    const TextureMap& map = MainMaterial().mainMap;
    corners.clear();
    float travelled = 0;
    for (std::size_t index = 0; index < spine.size(); ++index) {
        if (index > 0) travelled += Distance(spine[index - 1], spine[index]);
        const float share = travelled / length;
        const Vec3 side = SideAt(index, list.GetView().position) * (Lerp(startWidth, endWidth, share) / 2);
        const float u = texturing == RibbonTexturing::Tile ? travelled : share;
        const Color color = Tinted(Lerp(startColor, endColor, share));
        const DrawVertex left{spine[index] + side, Vec2(u, 1) * map.scale + map.offset, color};
        const DrawVertex right{spine[index] - side, Vec2(u, 0) * map.scale + map.offset, color};
        // Each point closes one quad and opens the next.
        if (index > 0) corners.insert(corners.end(), {right, left});
        // Three points give 2 + 4 + 2 corners: two quads, each going round as left, right, right,
        // left.
        if (index + 1 < spine.size()) corners.insert(corners.end(), {left, right});
    }
    list.AddQuads(Style(), spine[spine.size() / 2], corners);
}
