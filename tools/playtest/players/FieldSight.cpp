#include "players/FieldSight.h"

#include <unordered_set>

#include "enemies/core/EnemyBaseController.h"
#include "framework/hub/ActionManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace {

constexpr double SecondsBetweenGlances = 0.1;
/// Decisions rest on the two oldest, which makes a delay of 0.2 to 0.3 s.
constexpr std::size_t GlancesKept = 4;

constexpr float PickUpWorth = 2.5f;
constexpr float StandingPropWorth = 0.1f;

/// The objects that a spear can meet: those with a switched-on collider on them or below them. By
/// identifier. Far fewer colliders are on than there are objects in the scene.
std::vector<const SceneObject*> Touchable() {
    std::vector<const SceneObject*> found;
    std::unordered_set<int> seen;
    for (const auto& [collider, serial] : PhysicsWorld::Current().colliders) {
        // Where a branch joins one climbed before, the rest of the way is known.
        for (const Transform* node = &collider->GetTransform();
             node && seen.insert(node->Object().Id()).second; node = node->Parent())
            found.push_back(&node->Object());
    }
    std::ranges::sort(found, {}, &SceneObject::Id);
    return found;
}

void Add(const SceneObject& object, float worth, bool stopsSpear, std::map<int, Target>& targets) {
    targets.insert({object.Id(), {object.GetTransform().Position(), {}, worth, stopsSpear}});
}

/// Those of `touchable` that have a `Part`.
template <class Part>
void AddAll(const std::vector<const SceneObject*>& touchable, float worth, bool stopsSpear,
            std::map<int, Target>& targets) {
    for (const SceneObject* object : touchable) {
        if (object->GetComponent<Part>()) Add(*object, worth, stopsSpear, targets);
    }
}

void AddEnemies(const std::vector<const SceneObject*>& touchable, std::map<int, Target>& targets) {
    for (const auto& enemy : ActionManager::Enemies()) {
        if (!enemy) continue;
        const SceneObject& object = enemy->Object();
        if (std::ranges::binary_search(touchable, object.Id(), {}, &SceneObject::Id))
            Add(object, 1, false, targets);
    }
}

}  // namespace

void FieldSight::Watch() {
    if (!glances.empty() && Time::Now() - glances.back().time < SecondsBetweenGlances) return;
    auto& targets = glances.emplace_back(Time::Now()).targets;
    // An object of two kinds is seen as the first.
    const auto touchable = Touchable();
    AddEnemies(touchable, targets);
    AddAll<ICollectableInteract>(touchable, PickUpWorth, true, targets);
    AddAll<IStaticObjectInteract>(touchable, StandingPropWorth, true, targets);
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
