/*
 * Tests the marching units: when they blow up, what the blast reaches, and when they and their
 * road mark appear or go. Most tests buy the skill, which creates a unit, then stop that unit and
 * move it to a chosen spot beside dummies or props. Damage is read from health and hit counts, and
 * blasts are counted by looking for explosion objects.
 */
#include "skills/infantry/Minion.h"
#include "skills/infantry/MinionSpawner.h"
#include "support/StandingSkillTest.h"

namespace {

class InfantryTest : public StandingSkillTest {
protected:
    static MinionSpawner& Spawner() { return *Scene::FindFirst<MinionSpawner>(); }

    /// A unit that has grown to its full size, and stands at `position`.
    Ref<Minion> StandingUnit(Vec3 position) {
        // Buying creates the unit, and the wait lets it grow. It is stopped before it is moved, so
        // that it stays where the test puts it.
        Buy(SkillType::Minion);
        RunSeconds(0.5f);
        const Ref<Minion> unit = Scene::FindFirst<Minion>();
        unit->SetSpeed(0);
        unit->GetTransform().SetPosition(position);
        return unit;
    }

    static int Explosions() {
        int count = 0;
        Ref<SceneObject> last;
        for (const auto& part : Scene::FindAll<Component>()) {
            // An explosion has several components, and each would count without this check.
            // Remembering the last explosion's object counts it once, as long as the parts of two
            // explosions do not alternate in the list.
            if (part->Object().name == "Explosion1" && std::exchange(last, part->Object()) != &part->Object())
                ++count;
        }
        return count;
    }

    static bool MarkIsOnTheRoad() {
        // The mark floats 0.1 above its node of the path, so that offset is taken off before the
        // distances are compared.
        const Vec3 below = Spawner().particle->GetTransform().Position() - Axis::Up * 0.1f;
        return Spawner().particle->IsActive() &&
               std::ranges::any_of(ActionManager::MinionPath(), [&](const auto& node) {
                   return Distance(node->Position(), below) < 0.01f;
               });
    }
};

TEST_F(InfantryTest, BlowsUpOnceAndHitsEverythingWithinItsRadiusOnce) {
    // All three stand within 1.5 units of the unit's place, while the far one is 4 away and must
    // stay unhurt.
    const auto near = {&Dummy(-0.3f, 20.5f), &Dummy(0.3f, 20.5f), &Dummy(1.4f, 20)};
    const EnemyBaseController& far = Dummy(0, 24);
    const Prop& prop = PlaceProp({-1.2f, 0.5f, 20});
    const Ref<Minion> unit = StandingUnit({0, 0.5f, 20});

    RunFrames(3);
    EXPECT_FALSE(unit);
    for (const EnemyBaseController* enemy : near) EXPECT_EQ(enemy->health, Tough - 1);
    EXPECT_EQ(far.health, Tough);
    EXPECT_EQ(prop.hits, 1);
    EXPECT_EQ(Explosions(), 1);
}

TEST_F(InfantryTest, PassesAnEnemyThatIgnoresItAndLeavesAtTheGate) {
    MakeImmune(Dummy(0, 20), SkillType::Minion);
    const Ref<Minion> unit = StandingUnit({0, 0.5f, 20});
    // The same wait in which a unit blows up beside enemies that accept it, here with the immune
    // one at its very spot.
    RunFrames(3);
    ASSERT_TRUE(unit);

    unit->SetSpeed(Minion::DefaultSpeed);
    ASSERT_TRUE(RunUntil([&] { return !unit; }, 40));
    EXPECT_GT(unit->GetTransform().Position().z, 24);
    EXPECT_EQ(Explosions(), 0);
}

TEST_F(InfantryTest, AWinBlowsUpEveryUnitEvenOneCreatedOnThatFrame) {
    const Prop& prop = PlaceProp({1, 0.5f, 20});
    StandingUnit({0, 0.5f, 20});
    // One unit comes from the purchase, one from this call and one from the call after the win,
    // which makes the three explosions expected below.
    Spawner().Init();
    GameManager::Instance().GameWin.Raise();
    Spawner().Init();

    RunFrames(2);
    EXPECT_EQ(CountOf<Minion>(), 0);
    EXPECT_EQ(Explosions(), 3);
    // The prop is only 1 unit away, so an untouched prop shows that the blasts of a win do no
    // damage.
    EXPECT_EQ(prop.hits, 0);
}

TEST_F(InfantryTest, BoughtBetweenWavesItMarchesOnTheNextMap) {
    GameManager::Instance().GameWin.Raise();
    RunSeconds(0.3f);
    GrantSkill(SkillType::Minion);
    ASSERT_TRUE(RunUntil([] { return CountOf<Minion>() == 1; }));
    EXPECT_TRUE(MarkIsOnTheRoad());

    // The second win must first hide the mark, and the next map must then show it again on its own
    // path.
    GameManager::Instance().GameWin.Raise();
    ASSERT_TRUE(RunUntil([] { return !Spawner().particle->IsActive(); }));
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().ExecuteGame(); }));
    EXPECT_TRUE(MarkIsOnTheRoad());
}

TEST_F(InfantryTest, AUnitFirstLooksAtTheNodeJustBelowIt) {
    Buy(SkillType::Minion);
    // The bought unit is removed first, so that the search below finds the new one, only a frame
    // after its creation.
    Destroy(Scene::FindFirst<Minion>()->Object());
    RunFrames(1);
    Spawner().Init();
    RunFrames(1);
    EXPECT_LT(Scene::FindFirst<Minion>()->GetTransform().Forward().y, -0.5f)
        << "it stands on the mark, above it";
}

TEST_F(InfantryTest, AnUpgradeWidensTheBlastAndOutlastsARestart) {
    // The radius is copied before the upgrade changes the record.
    const float bought = Buy(SkillType::Minion).value;
    GrantSkill(SkillType::Minion);
    SaveAndRestart();
    // The prop stands 0.4 beyond the radius as first bought, for the upgraded blast to reach, and
    // the dummy gives the unit something to blow up on.
    const Prop& prop = PlaceProp({bought + 0.4f, 0.5f, 20});
    Dummy(0, 20);
    ASSERT_TRUE(RunUntil([] { return CountOf<Minion>() == 1; }));
    RunSeconds(0.5f);
    Scene::FindFirst<Minion>()->GetTransform().SetPosition({0, 0.5f, 20});
    RunFrames(2);
    EXPECT_EQ(prop.hits, 1);
}

}  // namespace
