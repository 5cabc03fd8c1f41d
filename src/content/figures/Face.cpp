/*
 * Draws cartoon faces as flat shapes and bends them onto an ellipsoid head. The Face functions
 * work in radians across the face, with a small height that decides what covers what; Head::Wrap
 * turns those into points around a unit sphere, and Head::Wear then gives them the head's size,
 * place and bone. Any shifting or mirroring of a feature has to happen before Wrap, while its
 * coordinates are still angles.
 */
#include "content/figures/Face.h"

#include "platform/render/shapes/Shapes.h"

namespace {

constexpr float FaceLatitude = 0.27f;  ///< Radians above the head's equator.
constexpr float MouthY = -0.42f;

// Layers 0 to 3 lie 0.015, 0.037, 0.059 and 0.081 head radii above the skin, far enough apart to
// keep their order.
float LayerHeight(int layer) {
    return 0.015f + 0.022f * layer;
}

}  // namespace

Model Head::Wear(const Model& part) const {
    // Scaling comes first, or the head's centre would be scaled too.
    return part.Scale(radii).At(center).On(bone);
}

Model Head::Ball(int sides, int rings) const {
    return Wear(Shapes::Sphere(1, sides, rings));
}

Model Head::Cap(float degrees, float tilt, int sides) const {
    constexpr float Outside = 1.1f;
    const auto at = [&](float share, float radius) {
        const float angle = glm::radians(degrees * share);
        return Vec2(std::sin(angle), std::cos(angle)) * radius;
    };
    // The profile begins at 0.85 radii, under the skin, so the rim shows thickness and no gap. It
    // then follows the outside up to the axis.
    return Wear(Shapes::Lathe({at(1, 0.85f), at(1, Outside), at(0.55f, Outside), at(0, Outside)}, sides)
                    .Turn({-tilt, 0, 0}));
}

Model Head::Wrap(const Model& drawing) const {
    return Wear(drawing.Deform([](Vec3 point) {
        // X is longitude and Y latitude, so the drawing point (0, -0.27, 0) lands on (0, 0, 1),
        // the very front of the head. Only vertices are bent; the edges between them stay
        // straight.
        const float latitude = point.y + FaceLatitude;
        const float reach = std::cos(latitude);
        return Vec3(std::sin(point.x) * reach, std::sin(latitude), std::cos(point.x) * reach) * (1 + point.z);
    }));
}

Model Face::Spot(Vec2 center, Vec2 radii, std::uint32_t color, int layer, int sides) {
    // A fan around a middle vertex follows the head's curve; a plain disc would cut into it.
    const Model fan = Shapes::Lathe({{1, 0}, {0, 0}}, sides).Turn({90, 0, 0});
    return fan.Scale(Vec3(radii, 1)).At(Vec3(center, LayerHeight(layer))).Paint(color);
}

Model Face::Patch(std::vector<Vec2> outline, std::uint32_t color, int layer) {
    // The extra 0.01 makes up for a flat polygon's lack of a middle vertex, and puts a patch just
    // above a spot of the same layer.
    return Shapes::Polygon(std::move(outline)).At({0, 0, LayerHeight(layer) + 0.01f}).Paint(color);
}

Model Face::Eyes(const EyeStyle& style) {
    const Vec2 radii = style.size * Vec2(1, 1.1f);
    // The pupil shifts down and toward the nose, and mirroring makes both eyes converge. With a
    // shift of 0.18, a pupil share above about 0.8 would cross the white's edge.
    const Vec2 gaze = style.size * Vec2(-0.18f, -0.1f);
    const Vec2 center{style.spacing, 0.08f};
    const Vec2 pupil = radii * style.pupil;
    return Model{Spot(center, radii, style.white, 1, 10), Spot(center + gaze, pupil, style.pupilColor, 2)}
        .Paired();
}

Model Face::DeadEyes(const EyeStyle& style, std::uint32_t color) {
    const Model stroke = Patch({{-1, -0.24f}, {1, -0.24f}, {1, 0.24f}, {-1, 0.24f}}, color, 2);
    return Model{stroke.Turn({0, 0, 45}), stroke.Turn({0, 0, -45})}
        .Scale({style.size, style.size, 1})
        .At({style.spacing, 0.08f, 0})
        .Paired();
}

// The brow sits at 0.88 of the eye size, below the eye's top at 1.1, so on its higher layer it
// cuts off the top of the eye. A positive slant lifts the outer end.
Model Face::Brows(const EyeStyle& eyes, float slant, std::uint32_t color) {
    return Patch({{-1.15f, -0.3f}, {1.15f, -0.15f}, {1.15f, 0.2f}, {-1.05f, 0.3f}}, color, 3)
        .Turn({0, 0, slant})
        .Scale({eyes.size, eyes.size, 1})
        .At({eyes.spacing, 0.08f + eyes.size * 0.88f, 0})
        .Paired();
}

Model Face::Snarl(float width) {
    const Model fang =
        Patch({{0.3f * width, -0.12f}, {0.9f * width, -0.08f}, {0.68f * width, 0.12f}}, Palette::White, 1);
    return Model{Spot({}, {width, 0.13f}, Palette::Mouth, 0, 6), fang.Paired()}.At({0, MouthY, 0});
}

Model Face::Grin(float width) {
    // Each half ends at X = 0, so the mirrored halves meet in the middle. Two patches of 0.4 also
    // follow the curve where one of 0.8 would sink in.
    const Model half{
        Patch({{0, 0.07f}, {width, 0.15f}, {0.65f * width, -0.12f}, {0, -0.2f}}, Palette::Mouth),
        Patch({{0, 0.04f}, {0.85f * width, 0.11f}, {0.65f * width, -0.04f}, {0, -0.09f}}, Palette::White, 1)};
    return half.Paired().At({0, MouthY, 0});
}

Model Face::Gasp() {
    // The mouth ends at -0.60 and the tongue at -0.71, so it hangs over the lower lip.
    return {Spot({0, MouthY}, {0.2f, 0.18f}, Palette::Mouth, 0, 6),
            Spot({0.04f, MouthY - 0.14f}, {0.12f, 0.15f}, Palette::Tongue, 1, 5)};
}
