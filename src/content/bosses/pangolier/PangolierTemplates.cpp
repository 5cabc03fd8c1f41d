/*
 * Builds the pangolier boss and registers that builder with the figure's design. The boss wears
 * two bodies, the skinned figure and a rigid ball that starts hidden, and its controller is handed
 * both along with a dust system and the tuned timings. Wiring comes first, since the ball and the
 * mesh list hang on the rig and the renderer that it returns.
 */
#include "content/bosses/pangolier/PangolierTemplates.h"

#include "content/Readers.h"
#include "content/bosses/pangolier/PangolierFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "enemies/pangolier/PangolierController.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

using namespace EnemyLimits;

constexpr EnemyType Kind = EnemyType::PangolierBoss;
constexpr float HealthBarHeight = 3.7f;

// The mesh is made once and shared by later bosses. The ball is centred on its own origin, so it
// is raised by one radius: with a radius of 1 it spans heights 0 to 2 and rests on the ground.
MeshRenderer& AddBall(SceneObject& model) {
    static const MeshPtr mesh = PangolierFigure::Ball().ToMesh();
    SceneObject& ball = model.AddChild("Ball", Axis::Up * PangolierFigure::BallRadius);
    ball.SetActive(false);
    return ball.AddComponent<MeshRenderer>(mesh, Material::Create("Ball"));
}

ParticleSystem& AddRollDust(SceneObject& root) {
    return ParticleKit::AddSmoke(root.AddChild("Dust", {0, 0.15f, -0.5f}),
                                 {.rate = 0,
                                  .size = 0.55f,
                                  .radius = 0.7f,
                                  .height = 0.5f,
                                  .seconds = 0.45f,
                                  .colors = {ParticleColors::Dust}});
}

void BuildPangolier(SceneObject& root, const Figure& figure) {
    const JsonNode tuning = EnemyTuning(Kind);
    auto& boss = root.AddComponent<PangolierController>();
    const EnemyParts parts =
        WireEnemy(boss, Kind, figure, {"firstSkillCooldown", "skillCooldownRange", "rollAnimLoopLimit"});
    AddHealthBar(boss, HealthBarHeight);

    MeshRenderer& ball = AddBall(parts.rig.Object());
    // The ball draws through a renderer of its own, so it has to be listed for effects separately.
    boss.effectableRenderers.push_back({ball});
    boss.pangoMeshes = {parts.renderer.Object(), ball.Object()};
    boss.smokeParticle = AddRollDust(root);
    boss.skillCooldown = tuning["firstSkillCooldown"].Within(ShortestWait, LongestWait).Float();
    boss.skillCooldownRange = Readers::Range(tuning["skillCooldownRange"], ShortestWait, LongestWait);
    boss.rollAnimLoopLimit = tuning["rollAnimLoopLimit"].Within(1, MostLoops).Int();
}

}  // namespace

void RegisterPangolierBoss() {
    RegisterEnemy(Kind, PangolierFigure::Design, BuildPangolier);
}
