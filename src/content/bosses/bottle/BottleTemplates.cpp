/*
 * Builds the bottle thrower and the things it throws from the figure's shapes and the numbers in
 * its tuning, then registers them by name. The boss holds the names of its bottle and its bomb,
 * and the bomb holds that of its fragments, so the name constants are what tie a user to its
 * template. Bomb and fragments read the same "bomb" node: the ball takes its speed and damage from
 * it, the fragments the force of their burst.
 */
#include "content/bosses/bottle/BottleTemplates.h"

#include "content/Readers.h"
#include "content/bosses/Rubble.h"
#include "content/bosses/Throwers.h"
#include "content/bosses/bottle/ToadFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "content/particles/SoundOnCreate.h"
#include "enemies/bosses/BrokenParts.h"
#include "enemies/bottle/HeimerdingerBoss.h"
#include "enemies/golem/RollingStone.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;
using namespace ToadFigure;

namespace {

using namespace EnemyLimits;

constexpr EnemyType Kind = EnemyType::HeimerdingerBoss;
constexpr float HealthBarHeight = 4.5f;
constexpr float BottleRadius = 0.36f;
constexpr float BombRadius = 0.3f;
constexpr std::uint32_t Shell = 0x3A2F5C;
constexpr const char* BottleName = "MagicBottle";
constexpr const char* BombName = "MagicBottleBomb";
constexpr const char* PartsName = "MagicBottleBomb Parts";

void BuildBoss(SceneObject& root, const Figure& figure) {
    const JsonNode tuning = EnemyTuning(Kind);
    auto& boss = root.AddComponent<HeimerdingerBoss>();
    // The list holds the keys that this function reads, and "bomb", which the builders of the bomb
    // and its parts read for themselves.
    const EnemyParts parts = WireEnemy(boss, Kind, figure,
                                       {"defaultSkillCooldown", "levelBounds", "bombRange",
                                        "stoneSpawnCooldownRange", "minZBound", "bomCount", "bomb"});
    boss.defaultSkillCooldown = tuning["defaultSkillCooldown"].Within(ShortestWait, LongestWait).Float();
    // A cooldown equal to the flight time fails as well, so a bottle has landed before the next
    // skill can be due.
    if (boss.defaultSkillCooldown <= HeimerdingerBoss::BottleFlightSeconds)
        tuning["defaultSkillCooldown"].Fail("must outlast a bottle's flight");
    boss.levelBounds =
        Readers::Range(tuning["levelBounds"], -Readers::FieldHalfWidth, Readers::FieldHalfWidth);
    boss.bombRange = Readers::Range(tuning["bombRange"], -Readers::FieldHalfWidth, Readers::FieldHalfWidth);
    boss.stoneSpawnCooldownRange =
        Readers::Range(tuning["stoneSpawnCooldownRange"], ShortestWait, LongestWait);
    boss.minZBound = tuning["minZBound"].Within(0, Readers::FieldLength).Float();
    boss.bomCount = tuning["bomCount"].Within(0, MostAtOnce).Int();
    boss.magicBottle = {BottleName};
    boss.magicBottleBomb = {BombName};
    // Hung on the arm's bone, a little out, down and forward from the hand, so the point follows
    // the arm through the throw.
    boss.magicBottlePoint =
        parts.rig.Attach("ArmR", "Hand", Body.Hand() + Vec3(0.25f, -0.1f, 0.25f)).GetTransform();
    AddHealthBar(boss, HealthBarHeight);
}

void BuildBottle(SceneObject& root) {
    static const MeshPtr mesh = Flask().Scale(BottleRadius).ToMesh();
    root.AddComponent<MeshRenderer>(mesh, Material::Create("Bottle"));
}

/// An iron ball, studded so that it is seen to roll.
Model Mine() {
    // The stud's base, at 0.85, is sunk in the unit ball and its tip stands at 1.42. After the
    // final scale by 0.3 the tips reach about 0.43 from the centre, well outside the collider's
    // 0.3.
    const Model stud = Lathe({{0.36f, 0.85f}, {0, 1.42f}}, 5).Paint(DeepPotion, Potion);
    // Tilts of 48 and 132 degrees mirror each other about the gold band. The lower four studs are
    // also turned by 45 degrees, half the step of a ring of four, so they fall between the upper
    // ones.
    return Model{Sphere(1, 10, 6).Paint(Shell), Cylinder(1.04f, 0.3f, 10).Paint(Palette::Gold),
                 stud.Turn({48, 0, 0}).Ring(4), stud.Turn({132, 45, 0}).Ring(4)}
        .Scale(BombRadius);
}

void BuildBomb(SceneObject& root) {
    // Static, so that the mesh is made for the first bomb and shared by later ones.
    static const MeshPtr mesh = Mine().ToMesh();
    Throwers::BuildRollingBall(root, mesh, BombRadius, {PartsName}, EnemyTuning(Kind)["bomb"]).isGolemStone =
        false;
}

void BuildBombParts(SceneObject& root) {
    static const MeshPtr shard =
        Model{Rubble::Rock({0.14f, 0.05f, 0.14f}, 1, 5, 3).Paint(Shell), Cone(0.08f, 0.18f, 4).Paint(Potion)}
            .ToMesh();
    // The pieces start at 0.24 from the centre, inside the ball's surface at 0.3.
    Rubble::AddPieces(root, shard, {Material::Create("Shell")}, BombRadius * 0.8f);
    Rubble::AddBreak<BrokenParts>(root, EnemyTuning(Kind)["bomb"]);
    root.AddComponent<SoundOnCreate>().sound = AudioType::Explosion;  // It is a bomb, for all its shell.
}

}  // namespace

void RegisterBottleBoss() {
    RegisterEnemy(Kind, Design, BuildBoss);
    Templates::Register(BottleName, BuildBottle);
    Templates::Register(BombName, BuildBomb);
    Templates::Register(PartsName, BuildBombParts);
}
