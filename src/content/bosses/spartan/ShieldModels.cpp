/*
 * Builds the two shields out of simple shapes: a round one with a sun on its face, and a wing of
 * five overlapping feathers.
 */
#include "content/bosses/spartan/ShieldModels.h"

#include "content/figures/Gear.h"
#include "content/figures/Palette.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

Model ShieldModels::Round() {
    constexpr int Rays = 8;
    // The ray is laid flat so that `Ring` can copy it about Y. Turning the sun upright again also
    // turns its lift of 0.24 into a step forward.
    const Model ray = Polygon({{-0.11f, 0.2f}, {0.11f, 0.2f}, {0, 0.7f}}).Turn({-90, 0, 0});
    const Model sun = ray.Ring(Rays).At({0, 0.24f, 0}).Turn({90, 0, 0}).Scale(Radius).Paint(Palette::Gold);
    return {Gear::RoundShield(Radius, Palette::Crimson, Palette::Gold, 16), sun};
}

Model ShieldModels::Wing() {
    constexpr int Feathers = 5;
    constexpr Vec3 Quill{-0.62f, -0.15f, 0};
    const std::vector<Vec2> outline{{0, -0.1f}, {1.1f, -0.26f}, {1.42f, 0}, {1.1f, 0.26f}, {0, 0.1f}};
    Model wing;
    for (int i = 0; i < Feathers; ++i) {
        // Runs from 0 to 1: the middle feather gets 0.5, hence scale 0.985 and 9 degrees.
        const float share = static_cast<float>(i) / (Feathers - 1);
        const Model feather = Extrusion(outline, 0.07f).Paint(i % 2 ? 0x5FA8F0 : Palette::Steel);
        wing.Add(feather.Scale(Lerp(0.82f, 1.15f, share))
                     .Turn({0, 0, Lerp(-30.f, 48.f, share)})
                     .At(Quill + Axis::Forward * (0.015f * i)));
    }
    const Model hub = Cylinder(0.42f, 0.1f, 10).Turn({90, 0, 0}).At(Quill + Vec3(0.1f, 0.1f, 0.06f));
    return wing.Add(hub.Paint(Palette::Gold));
}
