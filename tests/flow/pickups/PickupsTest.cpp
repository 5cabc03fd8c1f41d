/*
 * Follows a heart or a chest from its drop to its end, whether a spear collects it or the won wave
 * removes it. Place takes a free point from the map, moves it into the line of the throw and
 * creates the item there. The fixture records the announced types, and the tests compare them with
 * whether the item still exists and whether its point is free again.
 */
#include "flow/map/LevelController.h"
#include "flow/pickups/CollectableItem.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/PrefabManager.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class PickupsTest : public GameTest {
protected:
    PickupsTest() {
        // The wave has to start first, so that the panels have attached the handlers that are
        // cleared below.
        StartEmptyWave();
        // In place of the panels, which would stop the game.
        ActionManager::OnCollectableItemInteract.Clear();
        ActionManager::OnCollectableItemInteract.Attach([this](auto type) { announced.push_back(type); });
    }

    /// On a point moved into the spear's way.
    Ref<CollectableItem> Place(CollectableItemType type) {
        // This takes the point from the map, so it counts as used until something returns it.
        point = Map().GetSpecialPoint(SpecialPointType::ChestPoint);
        point->GetTransform().SetPosition({0, 0.5f, 7});
        auto& item = GameManager::Instance().PrefabManager().GetCollectableItem(type, point->GetTransform());
        // Tells the item which point it occupies. A collected chest gives it back to the map,
        // while a heart keeps it.
        item.SpecialPoint = point;
        return item;
    }

    // Each call takes the free points out of the map, so the tests use it once, as their last
    // step.
    static auto FreePoints() { return Map().GetAllSpecialPoint(SpecialPointType::ChestPoint); }

    Ref<SpecialPoint> point;
    std::vector<CollectableItemType> announced;
};

TEST_F(PickupsTest, AHeartDropsInBouncesTheSpearAndKeepsItsPoint) {
    int bounces = 0;
    ActionManager::OnShieldInteract.Attach([&] { ++bounces; });
    ActionManager::OnUpgrade.Raise({.type = UpgradeType::Count, .level = 4});
    const auto heart = Place(CollectableItemType::Heart);
    // The item starts at a height of 10 and falls to its point at 0.5, which takes no more than
    // 1.1 seconds.
    EXPECT_FLOAT_EQ(heart->GetTransform().Position().y, 10);
    RunSeconds(1.1f);
    EXPECT_THAT(heart->GetTransform().Position(), IsNear({0, 0.5f, 7}));

    Throw();
    RunSeconds(2);
    EXPECT_EQ(bounces, 1);
    EXPECT_THAT(announced, ElementsAre(CollectableItemType::Heart));
    EXPECT_FALSE(heart);
    EXPECT_THAT(FreePoints(), Not(Contains(point)));
}

TEST_F(PickupsTest, AChestOpensAndReturnsItsPoint) {
    const auto chest = Place(CollectableItemType::Chest);
    RunSeconds(1.1f);
    Throw();
    RunSeconds(2);
    EXPECT_THAT(announced, ElementsAre(CollectableItemType::Chest));
    EXPECT_FALSE(chest);
    EXPECT_THAT(FreePoints(), Contains(point));
}

TEST_F(PickupsTest, AChestThatOutlivesItsMapGivesTheNextOneNothing) {
    const auto chest = Place(CollectableItemType::Chest);
    // Cut loose from the map and from the win, the chest is neither destroyed with its map nor
    // shrunk away. It is then still there to be collected in the next wave.
    chest->GetTransform().SetParent(nullptr);
    GameManager::Instance().GameWin.DetachAll(chest.Get());
    WinWave();
    chest->OnCollect();
    RunSeconds(1.5f);
    EXPECT_FALSE(chest);
    // The point belonged to the map that is gone, so collecting the chest must not add it to the
    // points of the new one.
    EXPECT_THAT(FreePoints(), Not(Contains(point)));
}

TEST_F(PickupsTest, WhatStillLiesThereShrinksAwayWhenTheWaveIsWon) {
    const auto chest = Place(CollectableItemType::Chest);
    GameManager::Instance().GameWin.Raise();
    RunSeconds(1.1f);
    EXPECT_FALSE(chest);
    // The chest is destroyed, but its last scale can still be read. Zero shows that it shrank away
    // instead of vanishing at full size.
    EXPECT_EQ(chest->GetTransform().LocalScale(), Vec3(0));
    EXPECT_TRUE(announced.empty());
}

}  // namespace
