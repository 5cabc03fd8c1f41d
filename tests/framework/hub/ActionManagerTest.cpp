/*
 * Fills three static slots of ActionManager, an event, a plain callback and one that returns a
 * value, and checks that both an explicit clear and an engine restart empty them.
 */
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "support/EngineTest.h"

namespace {

using ActionManagerTest = EngineTest;

void FillSomeSlots() {
    ActionManager::OnMouseDown.Attach([] {});
    ActionManager::OnInterCompleteCallback = [] {};
    ActionManager::ExperienceLevel = [] { return 3; };
}

bool AnySlotIsFilled() {
    return ActionManager::OnMouseDown.HasHandlers() || ActionManager::OnInterCompleteCallback ||
           ActionManager::ExperienceLevel;
}

TEST_F(ActionManagerTest, ClearingEmptiesEveryKindOfSlot) {
    FillSomeSlots();
    // Proves that a slot was really filled; without this the check after clearing could pass with
    // nothing to clear.
    ASSERT_EQ(ActionManager::ExperienceLevel(), 3);

    ActionManager::ClearActionManagerData();

    EXPECT_FALSE(AnySlotIsFilled());
}

TEST_F(ActionManagerTest, NothingLeaksIntoTheNextEngine) {
    FillSomeSlots();
    GameManager::SetGameState(GameState::GameFailed);

    RestartEngine();

    EXPECT_FALSE(AnySlotIsFilled());
    EXPECT_EQ(GameManager::GameState(), GameState::GameInitialized);
}

}  // namespace
