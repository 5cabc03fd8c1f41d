/*
 * Runs the life of scene objects and components: wiring, first frames, updates, destruction and
 * deletion. Components introduced while wiring wait until the outermost Wire ends; their first
 * frame then puts them on the update lists. Retire only marks an entity's cell as dead. Its memory
 * goes with the last handle, or after FreeDestroyed or Discard moves it to `leftBehind`, which can
 * be emptied in portions. Callbacks may change the scene, so handles are tested again before use.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <ranges>

#include "platform/scene/Callbacks.h"

namespace {

template <class T>
void EraseDestroyed(std::vector<Ref<T>>& handles) {
    std::erase_if(handles, [](const Ref<T>& handle) { return !handle; });
}

}  // namespace

Ref<SceneObject> Scene::FindObject(std::string_view name) {
    for (const auto& object : Current().objects) {
        if (object && object->name == name) return object;
    }
    return {};
}

std::vector<Ref<SceneObject>> Scene::Objects() {
    auto living = Current().objects;
    EraseDestroyed(living);
    return living;
}

void Scene::Wire(const std::function<void()>& build) {
    const std::size_t wiredBefore = beingWired.size();
    ++wiringDepth;
    try {
        build();
    } catch (...) {
        --wiringDepth;
        // Drops only what this build introduced; the components of an enclosing Wire stay listed.
        beingWired.resize(wiredBefore);
        throw;
    }
    if (--wiringDepth > 0) return;
    // The list is emptied first, because OnCreate may call Wire again.
    for (const auto& component : std::exchange(beingWired, {})) {
        if (component) component->RefreshState();
    }
}

void Scene::Introduce(Component& component) {
    if (IsWiring()) {
        beingWired.emplace_back(component);
    } else {
        component.RefreshState();
    }
}

void Scene::RunFirstFrames() {
    while (!awaitingFirstFrame.empty() && !IsLeaving()) {
        // Callbacks may make more components wait; the outer loop takes those as the next batch.
        auto batch = std::exchange(awaitingFirstFrame, {});
        EraseDestroyed(batch);
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->Id(); });
        for (const auto& component : batch) {
            // An earlier callback in the batch may have destroyed or disabled it. A disabled one
            // is listed again by RefreshState when it next runs, and `started` keeps one listed
            // twice from starting twice.
            if (!component || !component->running || component->started) continue;
            if (IsLeaving()) {
                AwaitFirstFrame(*component);  // It may be one that survives the load.
                continue;
            }
            // Set before the callback, so that switching the component off and on inside it does
            // not queue it again.
            component->started = true;
            if (component->hasUpdate) updated.push_back(component);
            if (component->hasFixedUpdate) fixedUpdated.push_back(component);
            RunGuarded(component.Get(), [&] { component->OnFirstFrame(); });
        }
    }
}

void Scene::RunFixedUpdates() {
    RunFirstFrames();
    RunEach(fixedUpdated, &Component::OnFixedUpdate);
}

void Scene::RunUpdates() {
    RunFirstFrames();
    RunEach(updated, &Component::OnUpdate);
}

// The lists change only between these passes, never from a callback.
void Scene::RunEach(const std::vector<Ref<Component>>& components, void (Component::*callback)()) {
    for (const auto& handle : components) {
        if (IsLeaving()) return;
        Component* component = handle.Get();
        // A disabled component keeps its place in the list and is passed over.
        if (component && component->running) RunGuarded(component, [&] { (component->*callback)(); });
    }
}

void Scene::DestroyDoomed() {
    // Clean-up callbacks may doom more entities, so this repeats until none are left.
    while (!doomed.empty()) {
        for (const auto& entity : std::exchange(doomed, {})) {
            if (auto object = entity.As<SceneObject>()) DestroyNow(*object);
            if (auto component = entity.As<Component>()) DestroyNow(*component);
        }
    }
    if (listsHoldDestroyed) ForgetDestroyed();
}

void Scene::ForgetDestroyed() {
    listsHoldDestroyed = false;
    EraseDestroyed(objects);
    EraseDestroyed(updated);
    EraseDestroyed(fixedUpdated);
}

void Scene::Stop(Component& component) {
    // The flag makes sure that OnDisable and OnDestroy are not run again by a nested or second
    // destruction.
    if (!std::exchange(component.beingDestroyed, true)) component.Stop();
}

void Scene::DestroyNow(SceneObject& root) {
    if (std::exchange(root.beingDestroyed, true)) return;
    const Ref<SceneObject> keepAlive = root;
    // All components are stopped before anything is unlinked, so each OnDestroy still finds the
    // hierarchy whole.
    for (const auto& component : root.GetComponentsInChildren<Component>(true)) {
        if (component) Stop(*component);
    }
    // Listed anew, because clean-up code may have added or rescued descendants.
    for (const auto& object : root.Hierarchy(true)) {
        if (!object) continue;
        for (const auto& component : std::exchange(object->components, {})) {
            Stop(*component);
            Retire(*component);
        }
        object->transform.Link(nullptr, true);
        object->activeInHierarchy = false;
        Retire(*object);
    }
}

void Scene::DestroyNow(Component& component) {
    if (component.beingDestroyed) return;
    // Erasing the object's handle below could otherwise free the component before Retire uses it.
    const Ref<Component> keepAlive = component;
    Stop(component);
    std::erase(component.Object().components, keepAlive);
    Retire(component);
}

void Scene::Discard(SceneObject& root) {
    // Collected beforehand, since DestroyNow takes the hierarchy apart. Weak, so as not to keep
    // alive what nothing else holds.
    std::vector<std::weak_ptr<LifeCell>> cells;
    for (const auto& object : root.Hierarchy(true)) {
        cells.push_back(object->Life());
        for (const auto& component : object->components) cells.push_back(component->Life());
    }
    DestroyNow(root);
    for (const auto& weakCell : cells) {
        if (const auto cell = weakCell.lock(); cell && cell->entity)
            leftBehind.push_back(std::move(cell->entity));
    }
    // They were the last retired.
    while (!retiredGameComponents.empty() && !retiredGameComponents.back().Cell()->entity)
        retiredGameComponents.pop_back();
}

void Scene::Retire(Entity& entity) {
    const auto cell = entity.Life();
    cell->alive = false;
    entity.beingDestroyed = entity.destroyed = true;
    listsHoldDestroyed = true;
    // Prunes expired cells only when the list is full. If 64 are all still held, room is made for
    // 128, so pruning stays rare.
    if (retired.size() == retired.capacity()) {
        std::erase_if(retired, [](const auto& earlier) { return earlier.expired(); });
        retired.reserve(2 * retired.size());
    }
    retired.push_back(cell);
    if (auto* rules = dynamic_cast<GameComponent*>(&entity)) retiredGameComponents.emplace_back(rules);
}

void Scene::DestroyObjects(bool persistentToo) {
    // By index, because clean-up code may create objects; those go too.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        SceneObject* object = objects[index].Get();
        // Only roots are destroyed here, as their descendants go with them.
        if (object && !object->transform.Parent() && (persistentToo || !object->persistent))
            DestroyNow(*object);
    }
    DestroyDoomed();
    EraseDestroyed(awaitingFirstFrame);
}

void Scene::FreeDestroyed() {
    for (const auto& weakCell : std::exchange(retired, {})) {
        // Handles that remain keep the cell, but with its entity gone, `->` on them throws.
        if (const auto cell = weakCell.lock(); cell && cell->entity)
            leftBehind.push_back(std::move(cell->entity));
    }
    retiredGameComponents.clear();
}

// In the order they were destroyed, as they were when a load deleted them at once.
bool Scene::DeleteSomeLeftBehind() {
    if (leftBehind.empty()) return false;
    const std::size_t end = std::min(leftBehind.size(), firstLeftBehind + LeftBehindDeletedInFrame);
    for (; firstLeftBehind < end; ++firstLeftBehind) leftBehind[firstLeftBehind].reset();
    // True only on the call that deletes the last ones. With a limit of 100, 250 entities take
    // three calls.
    if (firstLeftBehind < leftBehind.size()) return false;
    DeleteAllLeftBehind();
    return true;
}

void Scene::DeleteAllLeftBehind() {
    // Reset one by one to fix the order, which clearing the vector would leave open.
    for (auto& entity : leftBehind) entity.reset();
    leftBehind.clear();
    leftBehind.shrink_to_fit();
    firstLeftBehind = 0;
}
