#include "enemies/core/EnemyBaseController.h"
#include "flow/launcher/SpearTipController.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "platform/physics/Collider.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

/// Answers every contact interface, and notes the calls.
struct Dummy : GameComponent, IObjectSpearEnemyInteract, IStaticObjectInteract, ICollectableInteract {
    void OnSpearEnemyInteract(SpearTipController&, const SpearHitCallback&) override {
        calls.push_back("enemy");
    }
    void OnInteract(const std::function<void()>& callback) override {
        calls.push_back("prop");
        // Calling back is how a prop tells the spear to stop; without the call it flies on.
        if (stopsSpear) callback();
    }
    void OnRevive() override {}
    void OnCollect() override { calls.push_back("item"); }

    std::vector<std::string> calls;
    bool stopsSpear = false;
};

class SpearContactsTest : public GameTest {
protected:
    SpearContactsTest() { StartEmptyWave(); }

    static Dummy& PlaceDummy(float x, float z) {
        SceneObject& object = SceneObject::Create("Dummy");
        object.GetTransform().SetPosition({x, 0.7f, z});
        object.AddComponent<SphereCollider>(0.1f);
        return object.AddComponent<Dummy>();
    }

    void ThrowAndWait() {
        Throw();
        // Longer than a full flight, so the way back is covered too.
        RunSeconds(1.5f);
    }
};

TEST_F(SpearContactsTest, EveryInterfaceIsAskedInOrderAndOnlyOnTheWayOut) {
    const Dummy& dummy = PlaceDummy(0, 6);
    ThrowAndWait();
    // The spear passes the dummy again as it returns, so exactly three entries also prove that the
    // way back touches nothing.
    EXPECT_THAT(dummy.calls, ElementsAre("enemy", "prop", "item"));
}

TEST_F(SpearContactsTest, APropThatStopsTheSpearSheltersWhatStandsRightBehindIt) {
    PlaceDummy(0, 4).stopsSpear = true;
    // With a radius of 0.1 the two spheres overlap, from 4.05 to 4.1, so a single step of the
    // spear can meet both. The nearer one has to be handled first and end the search.
    const Dummy& sheltered = PlaceDummy(0, 4.15f);
    ThrowAndWait();
    EXPECT_TRUE(sheltered.calls.empty());
}

TEST_F(SpearContactsTest, EachCountLevelSweepsAWiderLane) {
    std::vector<Ref<Dummy>> row;
    // Spheres of radius 0.1 at steps of 0.1 form an unbroken row, so the number touched measures
    // the lane's width.
    for (float x = -1.5f; x < 1.5f; x += 0.1f) row.emplace_back(PlaceDummy(x, 6));

    std::ptrdiff_t narrower = 0;
    for (int level = 1; level <= 4; ++level) {
        ActionManager::OnUpgrade.Raise({.type = UpgradeType::Count, .level = level});
        EXPECT_EQ(std::ssize(Scene::FindAll<SpearTipController>()), level);
        ThrowAndWait();
        const auto touched =
            std::ranges::count_if(row, [](const auto& dummy) { return !dummy->calls.empty(); });
        // Calls are not cleared between throws, so this counts every dummy touched so far; each
        // level must reach at least three new ones.
        EXPECT_GE(touched, narrower + 3);
        narrower = touched;
    }
}

TEST_F(SpearContactsTest, ACountBoughtInFlightWaitsUntilTheSpearIsBack) {
    for (const float z : {3.f, 12.f}) Spawn(EnemyType::ChibiEnemy, 0, z).speed = 0;
    const auto tip = Scene::FindFirst<SpearTipController>();
    Throw();
    // Waits for the first enemy to be skewered, which proves that the spear is in flight, with the
    // second enemy still ahead.
    ASSERT_TRUE(RunUntil([&] { return tip->ChibiCount == 1; }));
    ActionManager::OnUpgrade.Raise({.type = UpgradeType::Count, .level = 2});
    // Still the same single tip, so the enemy it carries is not lost.
    EXPECT_THAT(Scene::FindAll<SpearTipController>(), ElementsAre(tip));

    RunSeconds(1.5f);
    EXPECT_EQ(ActionManager::KilledEnemyCount(), 2);
    EXPECT_EQ(Scene::FindAll<SpearTipController>().size(), 2u);
}

TEST_F(SpearContactsTest, SkeweredEnemiesLineUpAndAreCountedWhenTheSpearIsBack) {
    for (const float z : {5.f, 6.f, 7.f}) Spawn(EnemyType::ChibiEnemy, 0, z).speed = 0;
    Throw();
    RunSeconds(0.55f);

    const auto tip = Scene::FindFirst<SpearTipController>();
    EXPECT_EQ(tip->ChibiCount, 3);
    const auto& riders = tip->GetTransform().Children();
    // Skewered enemies are appended after the tip's own children and stand 0.3 apart: 0.3, 0.6 and
    // 0.9 for the three.
    EXPECT_THAT(riders.back()->LocalPosition(), IsNear({0, 0, 0.9f}));
    EXPECT_THAT(riders[riders.size() - 3]->LocalPosition(), IsNear({0, 0, 0.3f}));
    EXPECT_EQ(ActionManager::KilledEnemyCount(), 0);

    RunSeconds(1);
    EXPECT_EQ(ActionManager::KilledEnemyCount(), 3);
    EXPECT_EQ(tip->ChibiCount, 0);
}

}  // namespace
