/*
 * Assembles the golem and the two prefabs of its stone attack. The golem refers to the stone by
 * StoneName and the stone to its fragments by PartsName, the same constants used to register them.
 * Both stone prefabs read the "stone" node of the golem's tuning.
 */
#include "content/bosses/golem/GolemTemplates.h"

#include "content/Readers.h"
#include "content/bosses/Rubble.h"
#include "content/bosses/Throwers.h"
#include "content/bosses/golem/GolemFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/bosses/BrokenParts.h"
#include "enemies/golem/Golem.h"

using namespace GolemFigure;

namespace {

using namespace EnemyLimits;

constexpr EnemyType Kind = EnemyType::GolemBoss;
constexpr float HealthBarHeight = 4;
constexpr float StoneRadius = 0.375f;  ///< Doubled, it just touches the road at rolling height.
constexpr const char* StoneName = "RollingStone";
constexpr const char* PartsName = "RollingStone Parts";

void BuildGolem(SceneObject& root, const Figure& figure) {
    const JsonNode tuning = EnemyTuning(Kind);
    auto& golem = root.AddComponent<Golem>();
    const EnemyParts parts =
        WireEnemy(golem, Kind, figure, {"defaultSkillCooldown", "stoneSpawnCooldownRange", "stone"});
    golem.defaultSkillCooldown = tuning["defaultSkillCooldown"].Within(ShortestWait, LongestWait).Float();
    golem.stoneSpawnCooldownRange =
        Readers::Range(tuning["stoneSpawnCooldownRange"], ShortestWait, LongestWait);
    golem.rollingStone = {StoneName};
    // Attached to the arm bone, so the point follows the hand through the throw. It sits 0.35
    // below the hand and 0.5 ahead of it.
    golem.stonePoint =
        parts.rig.Attach("ArmR", "Hand", Body.Hand() + Vec3(0.15f, -0.35f, 0.5f)).GetTransform();
    AddHealthBar(golem, HealthBarHeight);
}

/// Plates of rock over a molten ball. The seams show it turning, and tell it from the scenery.
Model Boulder() {
    // The plate starts on top of the ball and is then tipped by 55 or 125 degrees, giving two
    // belts equally far from the equator. Each belt has three plates 120 degrees apart, and the
    // extra 60 sets those of one belt over the gaps of the other.
    const Model plate = Rubble::Rock({0.56f, 0.36f, 0.56f}, 1, 6, 3).At({0, 0.66f, 0});
    return Model{
        Rubble::Rock(Vec3(0.8f)).Paint(Magma, 0xFFC233),
        Model{plate.Turn({55, 0, 0}).Ring(3), plate.Turn({125, 60, 0}).Ring(3)}.Paint(DarkClay, Clay)}
        .Scale(StoneRadius * 1.08f);
}

void BuildStone(SceneObject& root) {
    static const MeshPtr mesh = Boulder().ToMesh();
    Throwers::BuildRollingBall(root, mesh, StoneRadius, {PartsName}, EnemyTuning(Kind)["stone"]);
}

void BuildStoneParts(SceneObject& root) {
    // Clay goes on first and magma over it, so the order matters. The chunk reaches down to about
    // -0.12, so everything below -0.04 is roughly its lowest third.
    static const MeshPtr chunk = Rubble::Rock({0.17f, 0.12f, 0.17f}, 2, 5, 3)
                                     .Paint(Clay)
                                     .PaintWhere(Magma, [](Vec3 at) { return at.y < -0.04f; })
                                     .ToMesh();
    Rubble::AddPieces(root, chunk, {Material::Create("Rock")}, StoneRadius * 0.6f);
    Rubble::AddBreak<BrokenParts>(root, EnemyTuning(Kind)["stone"]);
}

}  // namespace

void RegisterGolemBoss() {
    // Design is the one from GolemFigure, found through the using directive above.
    RegisterEnemy(Kind, Design, BuildGolem);
    Templates::Register(StoneName, BuildStone);
    Templates::Register(PartsName, BuildStoneParts);
}
