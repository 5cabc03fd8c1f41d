/*
 * Covers two scene helpers: the singleton lookup, tried on CubeManager, and the PoolManager. The
 * singleton tests create none, one or several instances and check what Instance() yields. The pool
 * tests register a template, describe a pool by hand, run a frame to fill it, and then take and
 * return objects while counting the calls that the objects receive.
 */
#include "framework/scene/PoolManager.h"
#include "framework/scene/SceneMarkers.h"
#include "framework/types/IPooledObject.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using SingletonTest = EngineTest;

TEST_F(SingletonTest, FindsTheOneInstanceAndForgetsItWhenItIsDestroyed) {
    EXPECT_FALSE(CubeManager::Instance());

    CubeManager& first = SceneObject::Create("First").AddComponent<CubeManager>();
    EXPECT_EQ(CubeManager::Instance().Get(), &first);

    // The lookup must not hold on to a destroyed instance, or the second one would not be found.
    DestroyNow(first.Object());
    CubeManager& second = SceneObject::Create("Second").AddComponent<CubeManager>();
    EXPECT_EQ(CubeManager::Instance().Get(), &second);
}

TEST_F(SingletonTest, SeveralAreAnErrorAndAllAreDestroyed) {
    for (const char* name : {"First", "Second"}) SceneObject::Create(name).AddComponent<CubeManager>();

    // With two candidates the lookup yields nothing rather than an arbitrary one; the frame that
    // follows completes their destruction.
    EXPECT_FALSE(CubeManager::Instance());
    RunFrames();

    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("You have more than one CubeManager in the scene. You only need 1, it's a singleton!"));
    EXPECT_TRUE(Scene::FindAll<CubeManager>().empty());
}

// Counts the pool's calls, so a test can tell how often an object was handed out.
class Pooled : public GameComponent, public IPooledObject {
public:
    void OnObjectSpawn() override { ++spawns; }
    void OnObjectClose() override { ++closes; }

    int spawns = 0;
    int closes = 0;
};

class PoolManagerTest : public EngineTest {
protected:
    static constexpr PoolType Kind = PoolType::ExamplePoolObje;

    PoolManagerTest() {
        Templates::Register("Pooled", [](SceneObject& root) { root.AddComponent<Pooled>(); });
    }

    Ref<SceneObject> Take() { return pool.SpawnFromPool(Kind, {1, 2, 3}, nullptr); }

    PoolManager& pool = SceneObject::Create("Pools").AddComponent<PoolManager>();
};

TEST_F(PoolManagerTest, GrowsWhenItRunsOutAndTakesAnObjectBackOnce) {
    pool.pools = {{Kind, {"Pooled"}, 2}};
    // The stock is made during this frame, so pools has to be filled in before it.
    RunFrames();
    EXPECT_TRUE(Scene::FindAll<Pooled>().empty()) << "the stock is inactive";

    const auto first = Take();
    Take();
    Take();
    // Three takes from a stock of two force one extra object, and the recorded size grows with it.
    EXPECT_EQ(pool.pools[0].size, 3);
    EXPECT_EQ(Scene::FindAll<Pooled>().size(), 3);
    EXPECT_THAT(first->GetTransform().Position(), IsNear({1, 2, 3}));
    EXPECT_EQ(first->name, "ExamplePoolObje :" + std::to_string(first->Id()));

    pool.ReturnPool(*first, Kind);
    pool.ReturnPool(*first, Kind);
    EXPECT_EQ(first->GetTransform().Parent()->Object().name, "ExamplePoolObje");
    EXPECT_EQ(Take().Get(), first.Get());
    // Had the second return queued the object again, this take would hand it out while it is
    // already in use.
    EXPECT_NE(Take().Get(), first.Get());
    // Two spawns: the very first take and the one after the return.
    EXPECT_EQ(first->GetComponent<Pooled>()->spawns, 2);
    EXPECT_EQ(first->GetComponent<Pooled>()->closes, 2);
}

TEST_F(PoolManagerTest, AKindWithoutAPoolIsAnError) {
    RunFrames();

    EXPECT_FALSE(Take());
    EXPECT_THAT(TakeErrors(), ElementsAre("Pool with tag ExamplePoolObjedoesnt exist"));
}

}  // namespace
