/*
 * Builds the boss as a tower of animated figures under one root that holds the controller. The
 * tuning gives the number of figures and the offsets between them; each figure is placed in its
 * slot, started in its riding clip and then handed to the controller, bottom first.
 */
#include "content/bosses/stack/StackTemplates.h"

#include "content/bosses/stack/AcrobatFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/stack/StackBoss.h"
#include "platform/animation/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Templates.h"

namespace {

using namespace EnemyLimits;

constexpr EnemyType Kind = EnemyType::StackBossEnemy;
/// How far each figure's sway lags behind the one below, as a share of the clip: a wave runs up the tower.
constexpr float SwayLag = 0.11f;
/// Units from one figure to the one that it carries.
constexpr double FarthestOffset = 3;

void AddFlag(const Rig& rig) {
    static const MeshPtr flag = AcrobatFigure::Flag().ToMesh();
    rig.Attach("Body", "Flag", AcrobatFigure::Imp.Center() + Vec3(0, 0, -0.25f))
        .AddComponent<MeshRenderer>(flag, Material::Create("Flag"));
}

void BuildStack(SceneObject& root) {
    const JsonNode tuning = EnemyTuning(Kind);
    const int count = tuning["figures"].Within(1, MostAtOnce).Int();

    auto& boss = root.AddComponent<StackBoss>();
    ApplyEnemyTuning(boss, Kind, {"figures", "yOffSet", "zOffSet"});
    // Slot is asked for places in the loop below, so both offsets are set first.
    boss.yOffSet = tuning["yOffSet"].Within(-FarthestOffset, FarthestOffset).Float();
    boss.zOffSet = tuning["zOffSet"].Within(-FarthestOffset, FarthestOffset).Float();
    for (int i = 0; i < count; ++i) {
        SceneObject& figure = root.AddChild("Figure", boss.Slot(i));
        const ControlledFigure parts =
            AddControlledFigure(figure, SharedFigure(AcrobatFigure::Design), tuning);
        parts.animator->SetMode(static_cast<int>(AnimationType::StackBossSit));
        // fract wraps the negative lag into the clip: figure 0 starts at 0, figure 1 at 0.89,
        // figure 2 at 0.78.
        parts.animator->Play("StackBossSit", glm::fract(-SwayLag * static_cast<float>(i)));
        // At least one figure is built, so exactly one gets the flag, even when it is alone.
        if (i == count - 1) AddFlag(parts.rig);

        boss.childs.emplace_back(figure.GetTransform());
        boss.renderers.emplace_back(parts.renderer);
        boss.effectableRenderers.push_back({parts.renderer});
    }
    AddEnemyMarkers(root);
}

}  // namespace

void RegisterStackBoss() {
    Templates::Register("StackBossEnemy", BuildStack);
}
