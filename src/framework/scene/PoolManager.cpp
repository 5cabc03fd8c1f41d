/*
 * Builds a queue of inactive copies for each pool, then moves objects between these queues and the
 * scene. The name of the `PoolType` ties things together: it is the key of the queue and the name
 * of the holder object. `OnFirstFrame` makes both, so it must run before objects are spawned or
 * returned.
 */
#include "framework/scene/PoolManager.h"

#include "foundation/enums/EnumExt.h"
#include "foundation/log/Log.h"
#include "framework/types/IPooledObject.h"
#include "platform/core/MessageLog.h"

using namespace Varnook;

void PoolManager::OnFirstFrame() {
    for (const Pool& pool : pools) {
        const std::string key = EnumExt::ToString(pool.type);
        if (poolDictionary.contains(key)) throw std::invalid_argument("Two pools are of the kind " + key);

        auto& waiting = poolDictionary[key];
        Transform& holder = Object().AddChild(key).GetTransform();
        poolParents.emplace_back(holder);
        // A size of 0 still leaves an empty queue, so the kind is known and its first spawn
        // creates a copy.
        for (int i = 0; i < pool.size; ++i) {
            waiting.emplace_back(Instantiate(pool.prefab, {.parent = holder}))->SetActive(false);
        }
    }
}

Ref<SceneObject> PoolManager::SpawnFromPool(PoolType type, Vec3 position, const Ref<Transform>& parent) {
    const std::string key = EnumExt::ToString(type);
    const auto found = poolDictionary.find(key);
    if (found == poolDictionary.end()) {
        MessageLog::Error("Pool with tag " + key + "doesnt exist");
        return {};
    }

    SceneObject& spawned = TakeOrCreate(type, found->second);
    spawned.SetActive(true);
    spawned.GetTransform().SetPosition(position);
    spawned.GetTransform().SetParent(parent);
    // Called once the object is active, placed and parented, so the hook can rely on all three.
    // The new name comes after it.
    if (const auto pooled = spawned.GetComponent<IPooledObject>()) pooled->OnObjectSpawn();
    spawned.name = key + " :" + std::to_string(spawned.Id());
    return spawned;
}

SceneObject& PoolManager::TakeOrCreate(PoolType type, std::deque<Ref<SceneObject>>& waiting) {
    if (waiting.empty()) {
        // The dereference relies on `pools` still holding the kind whose queue the caller found,
        // so don't remove entries after the first frame.
        Pool& pool = *std::ranges::find(pools, type, &Pool::type);
        ++pool.size;
        return Instantiate(pool.prefab);
    }
    // Copies the handle, because `pop_front` destroys the one in the queue.
    const Ref<SceneObject> next = waiting.front();
    waiting.pop_front();
    return *next;
}

void PoolManager::ReturnPool(SceneObject& poolable, PoolType type) {
    const std::string key = EnumExt::ToString(type);
    // Throws `std::out_of_range` for a kind without a pool, where `SpawnFromPool` logs and returns
    // empty.
    auto& waiting = poolDictionary.at(key);
    if (const auto pooled = poolable.GetComponent<IPooledObject>()) pooled->OnObjectClose();
    const auto holder =
        std::ranges::find(poolParents, key, [](const auto& parent) { return parent->Object().name; });
    poolable.GetTransform().SetParent(holder == poolParents.end() ? Ref<Transform>() : *holder);

    // An object queued twice would be handed out to two users at once.
    if (std::ranges::any_of(waiting, [&](const auto& held) { return held == &poolable; })) {
        Log::ErrorMessage("Pool Contains :" + poolable.name);
    } else {
        waiting.emplace_back(poolable);
    }
}
