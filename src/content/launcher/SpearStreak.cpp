#include "content/launcher/SpearStreak.h"

#include "content/launcher/LauncherModels.h"
#include "content/particles/ParticleColors.h"
#include "framework/hub/ActionManager.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

/// Keeps the trail off while the spear only slides about with the launcher.
class ShownInFlight final : public Component {
public:
    void OnFirstFrame() override {
        ActionManager::OnFireArrow.Attach(this, [this] { Show(true); });
        ActionManager::OnArrowStartToReturn.Attach(this, [this] { Show(false); });
        ActionManager::OnArrowReset.Attach(this, [this] { Show(false); });
    }

private:
    void Show(bool shown) { GetComponent<TrailRenderer>()->SetEnabled(shown); }
};

}  // namespace

void AddSpearStreak(SceneObject& tip) {
    // Below the spear and its rope, so that it sets them off instead of veiling them.
    SceneObject& object = tip.AddChild("Streak", {0, -0.15f, LauncherModels::ProngLength / 2});
    auto& streak = object.AddComponent<TrailRenderer>();
    streak.facing = RibbonFacing::Flat;
    streak.time = 0.2f;
    streak.startWidth = 0.62f;
    streak.endWidth = 0.1f;
    streak.startColor = ParticleColors::Cream.WithAlpha(0.9f);
    streak.endColor = ParticleColors::Gold.WithAlpha(0);
    streak.SetEnabled(false);
    object.AddComponent<ShownInFlight>();
}
