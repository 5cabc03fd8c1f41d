/*
 * Builds a masked thief and the gem it carries overhead. Design swaps the usual walk for a scurry
 * with raised arms and gives it no weapon, as both hands are taken. AddGem hangs the gem from the
 * "Body" bone of a finished rig, so the gem follows the body and not the hands. Both take their
 * measures from the one set of proportions.
 */
#include "content/enemies/EnemyFigures.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/scene/SceneObject.h"

using namespace Shapes;

namespace GemBearerFigure {

namespace {

constexpr Humanoid Thief{.legLength = 0.3f,
                         .legRadius = 0.07f,
                         .torso = {0.25f, 0.22f, 0.2f},
                         .chest = 1,
                         .headRadii = {0.32f, 0.27f, 0.3f},
                         .armLength = 0.7f,
                         .armRadius = 0.06f};

Model Mask() {
    // The two patches share the edge at x = 0.45, and the inner one starts at x = 0, so the
    // mirrored halves meet in the middle without a gap.
    return Face::Patch({{0, -0.12f}, {0.45f, -0.3f}, {0.45f, 0.45f}, {0, 0.3f}}, Palette::Ink)
        .Add(Face::Patch({{0.45f, -0.3f}, {0.8f, -0.15f}, {1, 0.4f}, {0.45f, 0.45f}}, Palette::Ink))
        .Paired();
}

/// Both arms stay up, steadying the gem.
AnimationClip Scurry() {
    // The arm swing is zero, so the turns of 121 degrees hold both arms still. Their signs differ
    // because the arms mirror each other.
    return StockClips::Walk(Thief, {.seconds = 0.44f, .stride = 50, .armSwing = 0, .lean = -4, .waddle = 8})
        .Rotate("ArmR", {0, 0, 121})
        .Rotate("ArmL", {0, 0, -121});
}

Model Gem() {
    // The flat top lies at 0.26 and passes both height tests, so the test for 0.25 has to come
    // last for its colour to stay. On the underside, the product of x and z is positive in two
    // opposite quarters, which makes light and dark facets alternate.
    return Lathe({{0, -0.34f}, {0.4f, 0.08f}, {0.25f, 0.26f}, {0, 0.26f}}, 8)
        .Faceted()
        .Paint(0x9CF0FF, 0x1FB4FF)
        // It flies to the counter point first, so its underside needs facets that show.
        .PaintWhere(0xD8FBFF, [](Vec3 center) { return center.y < 0 && center.x * center.z > 0; })
        .PaintWhere(0xB5F8FF, [](Vec3 center) { return center.y > 0.18f; })
        .PaintWhere(0x45CFF5, [](Vec3 center) { return center.y > 0.25f; });
}

}  // namespace

FigureDesign Design() {
    const Head head = Thief.GetHead();
    const Face::EyeStyle eyes{.size = 0.23f, .spacing = 0.42f};
    FigureDesign design = Thief.Design();
    design.skinColor = Color::Hex(0xF0423C);
    design.skin = {head.Ball(12, 6), Thief.Arm(4).Paired(), Thief.Leg(4).Paint(Palette::Shade).Paired()};
    design.gear = {Thief.Torso(7).Paint(Palette::White), Thief.Belt(-0.65f, -0.3f, 1, 7).Paint(Palette::Ink),
                   Thief.Belt(0, 0.3f, 1, 7).Paint(Palette::Ink),
                   Thief.Boot(5).Paint(Palette::Gold).Paired()};
    design.face = head.Wrap({Mask(), Face::Eyes(eyes), Face::Grin(0.45f).At({0, -0.06f, 0})});
    design.deadFace = head.Wrap({Mask(), Face::DeadEyes(eyes, Palette::White), Face::Gasp()});
    EnemyFigures::AddFighterStates(design, Thief, StateFor(AnimationType::EnemyDiamond, Scurry()));
    return design;
}

SceneObject& AddGem(const Rig& gemBearer) {
    static const MeshPtr mesh = Gem().ToMesh();
    // The mesh is shared, but each gem has a material of its own.
    const MaterialPtr material = Material::Create("Gem");
    material->glossiness = 1;
    material->emission = true;
    material->emissionColor = Color::Hex(0x08222E);
    // The gem's lower tip is 0.34 below its centre, so it ends 0.12 below Thief.Height().
    SceneObject& gem = gemBearer.Attach("Body", "Gem", {0, Thief.Height() + 0.22f, -0.08f});
    gem.AddComponent<MeshRenderer>(mesh, material);
    return gem;
}

}  // namespace GemBearerFigure
