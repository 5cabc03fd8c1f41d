/*
 * Checks when money, experience orbs and gems are credited while they fly to the interface, and
 * what the counter shows meanwhile. The fixture stores 100 money before launching, sets the income
 * factor to 1.5 and places a source in the world for the flights to leave from. The tests start a
 * flight, let time run, sometimes with the time scale at 0, and compare the stored money, the
 * counter text and the reported analytics.
 */
#include "flow/money/Diamond.h"
#include "flow/money/MoneyFlyManager.h"
#include "flow/money/MoneyUIController.h"
#include "framework/hub/ActionManager.h"
#include "framework/hub/SavedUpgrade.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"
#include "support/StoredFiles.h"

namespace {

class MoneyFlightTest : public GameTest {
protected:
    MoneyFlightTest() {
        // Stored before the launch, so that the counter starts out showing 100.
        PrefManager::SetMoney(100);
        Launch();
        SavedUpgrade(UpgradeType::Income)->value = 1.5f;
        source = SceneObject::Create("Source").GetTransform();
        source->SetPosition({2, 1, 10});
    }

    static std::string Counter() {
        return MoneyUIController::Instance()->GetComponentInChildren<Text>()->text;
    }

    Ref<Transform> source;
};

TEST_F(MoneyFlightTest, AKillPaysAtOnceTimesIncomeAndReportsThePlainAmount) {
    // Empties the analytics collected during the launch, so that the next take holds only what the
    // flight reports. A flight of 0 must report nothing.
    TakeAnalytics();
    MoneyFlyManager::Instance()->MoneyFly(source, 0, 1, EventMessageType::money,
                                          EventMessageType::kill_enemy);
    EXPECT_THAT(TakeAnalytics(), testing::IsEmpty());

    MoneyFlyManager::Instance()->MoneyFly(source, 5, 1, EventMessageType::money,
                                          EventMessageType::kill_enemy);
    // The stored money is 100 + 5 * 1.5 = 107.5, and the counter drops the fraction. The report
    // leaves income out: amount 5 and final amount 100 + 5 = 105.
    EXPECT_EQ(PrefManager::GetMoney(), 107.5f);
    EXPECT_EQ(Counter(), "107");
    EXPECT_THAT(TakeAnalytics(), testing::Contains(testing::HasSubstr(R"("amount":5,"final_amount":105)")));
}

TEST_F(MoneyFlightTest, AnOrbLeavesFromItsEnemyAndIsCollectedOnceEvenWhilePaused) {
    int collected = 0;
    ActionManager::OnExperienceCollect.Attach([&] { ++collected; });
    Time::SetScale(0);
    // An amount of 0 must not send an orb. If it did, the count at the end would be 2 instead of
    // 1.
    MoneyFlyManager::Instance()->ExperienceFly(source, 0, 0.3f);
    MoneyFlyManager::Instance()->ExperienceFly(source, 25, 0.3f, true);
    const auto orb = Scene::FindObject("ExperienceOrb");
    const Vec2 seenAt = Camera::Main()->WorldToScreenPoint(source->Position());
    EXPECT_LT(glm::distance(ScreenCenterOf(*orb->GetComponent<RectTransform>()), seenAt), 1);

    // The time scale is still 0, so the orb moves on unscaled time. It must arrive between 0.75
    // and 1.25 seconds.
    RunSeconds(0.75f);
    EXPECT_EQ(collected, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(orb);
}

TEST_F(MoneyFlightTest, AGemPaysOnArrivalAndOnlyWhileTimeRuns) {
    source->Object().AddComponent<Diamond>().DiamondFly(4);
    Time::SetScale(0);
    RunSeconds(2);
    // With time stopped the gem stays on its way and pays nothing. Once time runs it adds 4 * 1.5
    // = 6 to the 100.
    EXPECT_EQ(PrefManager::GetMoney(), 100);

    Time::SetScale(1);
    RunSeconds(1.1f);
    EXPECT_EQ(PrefManager::GetMoney(), 106);
    EXPECT_FALSE(source);
    // The gem's object is destroyed by now, but its last position can still be read through the
    // reference, which shows where it ended.
    EXPECT_THAT(source->Position(), IsNear(ActionManager::MoneyPoint()->Position()));
}

TEST_F(MoneyFlightTest, TheCounterCanCountToTheStoredMoney) {
    PrefManager::SetMoney(300);
    MoneyUIController::Instance()->UpdateMoneyUI(0.5f, 0.5f);
    // Half a second of waiting comes before half a second of counting. At 0.4 seconds the old 100
    // still stands, and at 1.1 seconds the count has reached 300.
    RunSeconds(0.4f);
    EXPECT_EQ(Counter(), "100");
    RunSeconds(0.7f);
    EXPECT_EQ(Counter(), "300");
}

}  // namespace
