/*
 * Registers three templates that reach each other by name: the boss holds the name of the egg, and
 * the egg holds the name of its broken shell. Each builder receives an empty root, adds the looks
 * and the rules component, and fills that component's fields, partly from the boss's tuning.
 * Meshes and clips are built on first use and then shared, while materials are created anew for
 * each object.
 */
#include "content/bosses/worm/WormTemplates.h"

#include "content/Readers.h"
#include "content/bosses/worm/WormFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/worm/EnemyWormBoss.h"
#include "enemies/worm/WormEgg.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace EnemyLimits;

constexpr EnemyType Kind = EnemyType::WormBoss;
constexpr float HealthBarHeight = 4.3f;
// Each name is both the key of a registered template and the value of a prefab field, so the two
// uses have to agree.
constexpr const char* EggName = "WormEgg";
constexpr const char* BrokenEggName = "WormEgg Broken";

void ShowEgg(SceneObject& object) {
    static const MeshPtr mesh = WormFigure::Egg().ToMesh();
    object.AddComponent<MeshRenderer>(mesh, Material::Create("Egg"));
}

/// Squashes as it lands, rocks harder and harder, and swells until it bursts.
AnimationClip Hatch() {
    // The shell breaks at 0.95, the same key at which the swelling peaks at 1.25, so the burst
    // comes at the egg's largest size.
    return AnimationClip::Once(1.1f)
        .Scale("", {{0, {1.3f, 0.65f, 1.3f}},
                    {0.15f, {0.92f, 1.12f, 0.92f}},
                    {0.26f, Vec3(1)},
                    {0.78f, Vec3(1)},
                    {0.95f, Vec3(1.25f)},
                    {1, Vec3(1.1f)}})
        .Rotate("", {{0.2f, {}},
                     {0.32f, {0, 0, 9}},
                     {0.44f, {0, 0, -13}},
                     {0.55f, {0, 0, 17}},
                     {0.65f, {0, 0, -21}},
                     {0.75f, {0, 0, 24}},
                     {0.85f, {}}})
        .Event(0.95f, "BreakTheEgg");
}

// The rules sit on the root, while the mesh and its Animator sit on a child.
void BuildEgg(SceneObject& root) {
    static const auto clips =
        AnimationSet::Create({{.name = "Whole", .clip = AnimationClip::Loop(1)},
                              {.name = "Hatch", .clip = Hatch(), .trigger = "EggBreak"}});
    SceneObject& model = root.AddChild("Model");
    ShowEgg(model);

    auto& egg = root.AddComponent<WormEgg>();
    egg.eggRadius = EnemyTuning(Kind)["eggRadius"].Within(0, Readers::FieldHalfWidth).Float();
    egg.wormUnitPrefab = {"WormUnit"};
    egg.brokenEgg = {BrokenEggName};
    egg.eggAnimator = model.AddComponent<Animator>(clips);
}

struct Shard {
    MeshPtr mesh;
    Vec3 center;
};

/// The egg's upper and lower halves, each in quarters.
std::vector<Shard> CutShell() {
    // Each point gets a number from 0 to 7: 1 for positive x, 2 for positive z and 4 for the upper
    // half. With a height of 1.3 the halves meet at y = 0.65, so (0.2, 1, -0.3) gives 1 + 0 + 4 =
    // 5.
    const Model egg = WormFigure::Egg();
    const auto octantOf = [](Vec3 point) {
        return (point.x > 0) + 2 * (point.z > 0) + 4 * (point.y > WormFigure::EggHeight * 0.5f);
    };
    std::vector<Shard> shards;
    for (int octant = 0; octant < 8; ++octant) {
        const Model piece = egg.Without([&](Vec3 point) { return octantOf(point) != octant; });
        const Vec3 center = piece.GetBounds().Center();
        // Each piece is moved to its own middle, so that its object pivots there. The centre is
        // kept for BuildBrokenEgg, which puts the piece back in its place.
        shards.push_back({piece.At(-center).ToMesh(), center});
    }
    return shards;
}

void BuildBrokenEgg(SceneObject& root) {
    static const std::vector<Shard> shards = CutShell();
    const MaterialPtr shell = Material::Create("Shell");
    // The pieces are cut from a shell, so their inner faces come into view.
    shell->doubleSided = true;
    for (const Shard& shard : shards)
        root.AddChild("Shell", shard.center).AddComponent<MeshRenderer>(shard.mesh, shell);
}

void BuildWorm(SceneObject& root, const Figure& figure) {
    const JsonNode tuning = EnemyTuning(Kind);
    auto& worm = root.AddComponent<EnemyWormBoss>();
    // The list names the tuning fields read in this file: four below, and eggRadius in BuildEgg.
    const EnemyParts parts = WireEnemy(
        worm, Kind, figure, {"attackCooldown", "wormUnitAmount", "eggRadius", "levelBounds", "minZBound"});
    AddHealthBar(worm, HealthBarHeight);
    ShowEgg(parts.rig.Attach("Nest", "NestEgg", WormFigure::NestPoint));

    worm.wormUnitAmount = tuning["wormUnitAmount"].Within(0, MostAtOnce).Int();
    worm.attackCooldown = tuning["attackCooldown"].Within(ShortestWait, LongestWait).Float();
    worm.levelBounds =
        Readers::Range(tuning["levelBounds"], -Readers::FieldHalfWidth, Readers::FieldHalfWidth);
    worm.minZBound = tuning["minZBound"].Within(0, Readers::FieldLength).Float();
    // A second object at the same point as the nest egg, so that the spot stays unscaled while the
    // clips grow "NestEgg".
    worm.eggPoint = parts.rig.Attach("Nest", "EggPoint", WormFigure::NestPoint).GetTransform();
    worm.eggPrefab = {EggName};
}

}  // namespace

void RegisterWormBoss() {
    RegisterEnemy(Kind, WormFigure::Design, BuildWorm);
    Templates::Register(EggName, BuildEgg);
    Templates::Register(BrokenEggName, BuildBrokenEgg);
}
