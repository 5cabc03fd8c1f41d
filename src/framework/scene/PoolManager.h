#pragma once

#include <deque>
#include <map>

#include "framework/scene/Singleton.h"
#include "framework/types/ParticleType.h"
#include "platform/scene/Templates.h"

NAMED_ENUM(PoolType, ExamplePoolObje);

struct Pool {
    PoolType type = PoolType::ExamplePoolObje;
    Template prefab;
    int size = 0;  ///< Copies made at the start. It grows with every extra copy that is needed.
};

struct ParticlePool {
    Template particle;
    ParticleType particleType = ParticleType::Default;
};

/// Makes inactive copies of each pool's template on its first frame, hands them out and takes them back.
class PoolManager : public Singleton<PoolManager> {
public:
    /// An error, and empty, for a kind that has no pool.
    Ref<SceneObject> SpawnFromPool(PoolType type, Vec3 position, const Ref<Transform>& parent);
    /// Leaves the object active.
    void ReturnPool(SceneObject& poolable, PoolType type);

    void OnFirstFrame() override;

    std::vector<Pool> pools;
    /// The objects that wait, by the name of their kind; first in, first out.
    std::map<std::string, std::deque<Ref<SceneObject>>> poolDictionary;

private:
    SceneObject& TakeOrCreate(PoolType type, std::deque<Ref<SceneObject>>& waiting);

    std::vector<Ref<Transform>> poolParents;  ///< One holder for each pool, named after its kind.
};
