/*
 * Builds the bows as skinned meshes whose blend shape is the fully drawn bow. `Bow` models one
 * style at a given pull: it follows `LimbPoint` along the right limb, adds trim, string and
 * blades, mirrors that half and joins the two with the grip. Each template calls it at pull 0 and
 * at pull 1 and morphs between them.
 */
#include "content/launcher/Bows.h"

#include "content/base/CastleColors.h"
#include "content/figures/Palette.h"
#include "content/launcher/LauncherModels.h"
#include "flow/launcher/ShootManager.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/scene/Templates.h"

using namespace Shapes;

namespace {

constexpr Vec3 Grip{0, -0.17f, 0.4f};
constexpr int LimbSegments = 6;

struct BowStyle {
    const char* name;
    float halfSpan;
    std::uint32_t limbColor;
    std::uint32_t trimColor;
    std::uint32_t stringColor;
    int blades;  ///< On each limb.
};

constexpr BowStyle Styles[] = {
    {"WoodenBow", 1.0f, Palette::Wood, Palette::Iron, Palette::Ivory, 0},
    {"SteelBow", 1.04f, CastleColors::Blue, Palette::Steel, Palette::White, 1},
    {"GoldenBow", 1.08f, Palette::Gold, Palette::Crimson, 0xFFF0A0, 2},
    {"CrystalBow", 1.12f, 0x8B4BF5, 0x6FF0FF, 0xC8F9FF, 3},
};

/// `along` runs from 0 at the grip to 1 at the right limb's end; `pull` from 0 at rest to 1.
Vec3 LimbPoint(const BowStyle& style, float along, float pull) {
    const float curl = along * along;
    // The limb climbs from the grip to height 0, where the string runs. At its end a full pull
    // takes x from 1 to 0.8 half-spans and z from −0.32 to −0.74.
    return Grip + Vec3(style.halfSpan * (along - 0.2f * pull * curl), -Grip.y * along,
                       -(0.72f + 0.42f * pull) * curl);
}

Model Bow(const BowStyle& style, float pull) {
    const auto at = [&](float along) { return LimbPoint(style, along, pull); };
    // Only positions may depend on `pull`. The blend shape pairs the vertices of two calls, so
    // both must yield the same number in the same order.
    std::vector<TubePoint> spine;
    for (int joint = 0; joint <= LimbSegments; ++joint) {
        const float along = static_cast<float>(joint) / LimbSegments;
        spine.push_back({at(along), Lerp(0.16f, 0.085f, along)});
    }
    const Vec3 nock{0, 0, Lerp(ShootManager::RestZ, ShootManager::FullPullZ, pull) + LauncherModels::TailZ};

    Model half{Tube(spine, 6).Paint(style.limbColor), Sphere(0.135f, 6, 4).At(at(1)).Paint(style.trimColor),
               Tube({{at(0.42f), 0.155f}, {at(0.52f), 0.15f}}, 6).Paint(style.trimColor),
               Tube({{at(1), 0.03f}, {nock, 0.03f}}, 4).Paint(style.stringColor)};
    for (int blade = 0; blade < style.blades; ++blade) {
        const float along = 0.92f - 0.24f * blade;
        // Crossed with up, this gives a level direction that points ahead and outward.
        const Vec3 tangent = at(along + 0.05f) - at(along - 0.05f);
        half.Add(Cone(0.12f, 0.46f, 4)
                     .Faceted()
                     .Toward(glm::cross(tangent, Axis::Up))
                     .At(at(along))
                     .Paint(style.trimColor));
    }
    return {half.Paired(), RoundedBox({0.5f, 0.24f, 0.42f}, 0.06f).At(Grip).Paint(Palette::DarkIron)};
}

}  // namespace

void RegisterBows() {
    for (const BowStyle& style : Styles) {
        // The captured reference points into `Styles`, which lasts as long as the program; a copy
        // made by the loop would not.
        Templates::Register(style.name, [&style](SceneObject& root) {
            const MaterialPtr finish = Material::Create("Bow");
            finish->glossiness = 0.5f;
            root.AddComponent<SkinnedMeshRenderer>(Bow(style, 0).Morph(0, Bow(style, 1)).ToMesh(), finish);
        });
    }
}
