/*
 * Tests world boxes against the six planes of a view, and gathers clip-space points into screen
 * rectangles that can be checked for overlap.
 */
#include "platform/render/batching/ClipSpace.h"

Frustum::Frustum(const Mat4& worldToClip) {
    // A point is inside when x, y and z each lie between −w and w, so each plane is the last row
    // plus or minus another. Transposing lets rows be read by index.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() / 2.f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // The second term is how far the box reaches along the plane's normal. Only the sign
        // matters, so the planes need no normalizing.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

void ScreenPatch::Include(Vec4 clipPoint) {
    // An edge that passes behind the camera can cross any part of the screen.
    const bool behind = clipPoint.w <= 0;
    min = behind ? Vec2(-Far) : glm::min(min, Vec2(clipPoint) / clipPoint.w);
    max = behind ? Vec2(Far) : glm::max(max, Vec2(clipPoint) / clipPoint.w);
}

void ScreenPatch::Include(const Bounds& box, const Mat4& worldToClip) {
    for (const float x : {box.min.x, box.max.x}) {
        for (const float y : {box.min.y, box.max.y}) {
            for (const float z : {box.min.z, box.max.z}) Include(worldToClip * Vec4(x, y, z, 1));
        }
    }
}

void ScreenPatch::Include(const ScreenPatch& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool ScreenPatch::Overlaps(const ScreenPatch& other) const {
    // Patches that merely share an edge do not overlap.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}
