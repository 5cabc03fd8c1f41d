#include "platform/render/batching/SunView.h"

#include <optional>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/View.h"

namespace {

// Shadows are shown on what lies between these heights.
constexpr float FloorHeight = 0;
constexpr float CeilingHeight = 4;
/// How far toward the sun a thing may be and still cast its shadow.
constexpr float CasterReach = 30;
constexpr float DepthMargin = 5;

/// The distance along the view at which an edge of it comes down to `height`, if it does by `limit`.
float DistanceToHeight(float startHeight, float climbPerUnit, float height, float limit) {
    if (startHeight <= height) return 0;
    return climbPerUnit < 0 ? std::min((height - startHeight) / climbPerUnit, limit) : limit;
}

/// In the sun's space, the box around what the view takes in between the floor and the ceiling.
Bounds SeenGround(const View& view, float limit, const Mat4& worldToSun) {
    const auto cornerAt = [&](Vec2 side, float distance) {
        const Vec2 across = side * view.camera->ViewSizeAt(distance) / 2.f;
        return view.position + view.right * across.x + view.up * across.y + view.forward * distance;
    };
    std::optional<Bounds> seen;
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const float start = cornerAt(side, 0).y;
        const float climb = cornerAt(side, 1).y - start;
        for (const float height : {CeilingHeight, FloorHeight}) {
            const Vec3 point =
                worldToSun * Vec4(cornerAt(side, DistanceToHeight(start, climb, height, limit)), 1);
            if (!seen) seen = {point, point};
            seen->Encapsulate(point);
        }
    }
    return *seen;
}

}  // namespace

SunView SunView::Covering(const View& view, const Lighting& lighting) {
    // Turned so that the map's height runs up the screen.
    const Vec3 ahead = glm::cross(view.right, Axis::Up);
    const Mat4 worldToSun = glm::mat4_cast(glm::conjugate(LookRotation(lighting.sunDirection, ahead)));
    const Bounds seen = SeenGround(view, lighting.shadowDistance, worldToSun);

    // A whole size and steps of whole texels keep the edges from crawling when the camera shakes.
    const Vec2 size = glm::ceil(Vec2(seen.Size())) + 1.f;
    const Vec2 texel = size / Vec2(MapWidth, MapHeight);
    const Vec2 min = glm::floor((Vec2(seen.Center()) - size / 2.f) / texel) * texel;
    const Mat4 projection = glm::orthoLH_NO(min.x, min.x + size.x, min.y, min.y + size.y,
                                            seen.min.z - CasterReach, seen.max.z + DepthMargin);
    return {projection * worldToSun, std::max(texel.x, texel.y)};
}
