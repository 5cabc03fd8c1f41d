/*
 * Registers the wizard, the standing stone and its broken counterpart. The wizard's numbers and
 * the settings for the broken pieces come from the same tuning entry. The stone and fragment
 * meshes are built once and shared, while their materials are requested for each object; parts of
 * a mesh choose among those materials by slot.
 */
#include "content/bosses/wizard/WizardTemplates.h"

#include "content/bosses/Rubble.h"
#include "content/bosses/wizard/WizardFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/wizard/EnemyWizard.h"
#include "enemies/wizard/Stone.h"
#include "enemies/wizard/StoneParts.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace {

using namespace EnemyLimits;

constexpr EnemyType Kind = EnemyType::EnemyWizard;
constexpr float HealthBarHeight = 4.4f;
constexpr Color PlainRock = Color::Hex(0x8D94A3);  ///< Until the theme's replaces it.

void BuildWizard(SceneObject& root, const Figure& figure) {
    const JsonNode tuning = EnemyTuning(Kind);
    auto& wizard = root.AddComponent<EnemyWizard>();
    // stoneParts is named here although it is read in BuildBreakableStone, because it sits in the
    // same tuning entry.
    WireEnemy(wizard, Kind, figure, {"stoneCount", "magicCoolDown", "skeletonCount", "stoneParts"});
    wizard.stoneCount = tuning["stoneCount"].Within(0, MostAtOnce).Int(wizard.stoneCount);
    wizard.magicCoolDown =
        tuning["magicCoolDown"].Within(ShortestWait, LongestWait).Float(wizard.magicCoolDown);
    wizard.skeletonCount = tuning["skeletonCount"].Within(0, MostAtOnce).Int(wizard.skeletonCount);
    AddHealthBar(wizard, HealthBarHeight);
}

/// A standing stone with a glowing rune on every side, since it may be raised facing any way.
Model Menhir() {
    const Model pillar = Lathe({{0.58f, -0.55f}, {0.56f, 0.1f}, {0.42f, 0.6f}, {0, 0.8f}}, 4);
    // Tilted by 8 degrees to lean with the tapering pillar. The rune goes into slot 1, the second
    // material, which is the glowing one in BuildStone; the unslotted parts take the first.
    const Model rune = Extrusion({{0, -0.32f}, {0.19f, 0}, {0, 0.32f}, {-0.19f, 0}}, 0.12f).Turn({-8, 0, 0});
    const Model footing = Rubble::Rock({0.2f, 0.22f, 0.2f}, 1, 5, 3).At({0.33f, -0.42f, 0.33f});
    return {pillar.Faceted().Paint(0xC4C0D0, 0xFFFFFF), footing.Ring(4).Paint(0xD0CCDA),
            rune.At({0, 0.12f, 0.36f}).Ring(4).Slot(1)};
}

void BuildStone(SceneObject& root) {
    static const MeshPtr mesh = Menhir().ToMesh();
    const MaterialPtr glow = Material::Create("Rune", Color::Hex(0x8CFF5A));
    glow->unlit = true;
    root.AddComponent<MeshRenderer>(mesh, std::vector{Material::Create("Rock", PlainRock), glow});
    // Centred at 0.15 and 1.3 high, the box spans -0.5 to 0.8, up to the pillar's tip.
    root.AddComponent<BoxCollider>(Vec3(0.85f, 1.3f, 0.85f), Vec3(0, 0.15f, 0));
    root.AddComponent<Stone>();
}

void BuildBreakableStone(SceneObject& root) {
    // The broken face, and over it the weathered one.
    static const MeshPtr fragment =
        Model{Rubble::Rock({0.22f, 0.2f, 0.22f}, 2, 5, 3),
              Rubble::Rock({0.26f, 0.14f, 0.26f}, 3, 5, 3).At({0, 0.1f, 0}).Slot(1)}
            .ToMesh();
    const MaterialPtr rock = Material::Create("Rock", PlainRock);
    // The fragment uses two slots, so the list needs two entries, even though both begin as the
    // same rock.
    Rubble::AddPieces(root, fragment, {rock, rock}, 0.3f);
    Rubble::AddBreak<StoneParts>(root, EnemyTuning(Kind)["stoneParts"].Only({"forceAmount", "torqueAmount"}));
}

}  // namespace

void RegisterWizardBoss() {
    RegisterEnemy(Kind, WizardFigure::Design, BuildWizard);
    Templates::Register("Stone", BuildStone);
    Templates::Register("BreakableStone", BuildBreakableStone);
}
