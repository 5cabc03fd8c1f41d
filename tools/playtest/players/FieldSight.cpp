#include "players/FieldSight.h"

#include "enemies/core/EnemyBaseController.h"
#include "framework/hub/ActionManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace {

constexpr double SecondsBetweenGlances = 0.1;
/// Decisions rest on the two oldest, which makes a delay of 0.2 to 0.3 s.
constexpr std::size_t GlancesKept = 4;

constexpr float PickUpWorth = 2.5f;
constexpr float StandingPropWorth = 0.1f;

bool CanBeHit(const SceneObject& object) {
    return std::ranges::any_of(object.GetComponentsInChildren<Collider>(),
                               [](const auto& collider) { return collider->IsRunning(); });
}

template <class Part>
void AddAll(const std::vector<Ref<Part>>& parts, float worth, bool stopsSpear,
            std::map<int, Target>& targets) {
    for (const auto& part : parts) {
        if (!part) continue;
        const SceneObject& object = part.template As<Component>()->Object();
        if (CanBeHit(object))
            targets.insert({object.Id(), {object.GetTransform().Position(), {}, worth, stopsSpear}});
    }
}

}  // namespace

void FieldSight::Watch() {
    if (!glances.empty() && Time::Now() - glances.back().time < SecondsBetweenGlances) return;
    auto& targets = glances.emplace_back(Time::Now()).targets;
    AddAll(ActionManager::Enemies(), 1, false, targets);
    AddAll(Scene::FindAll<ICollectableInteract>(), PickUpWorth, true, targets);
    AddAll(Scene::FindAll<IStaticObjectInteract>(), StandingPropWorth, true, targets);
    if (glances.size() > GlancesKept) glances.pop_front();
}

std::vector<Target> FieldSight::Targets() const {
    if (glances.size() < GlancesKept) return {};
    const Glance& earlier = glances[0];
    const Glance& seen = glances[1];

    std::vector<Target> targets;
    for (auto [id, target] : seen.targets) {
        const auto before = earlier.targets.find(id);
        if (before == earlier.targets.end()) continue;
        target.velocity =
            (target.position - before->second.position) / static_cast<float>(seen.time - earlier.time);
        target.position += target.velocity * static_cast<float>(Time::Now() - seen.time);
        // Whatever comes at the base is a threat, be it only a barrel.
        if (target.velocity.z < 0) target.worth = std::max(target.worth, 1.f);
        targets.push_back(target);
    }
    return targets;
}
