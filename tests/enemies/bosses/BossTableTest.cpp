// What holds for every boss, in the running game and with the numbers that it ships with. A new boss needs
// only a row in `Bosses`.

#include <optional>
#include <variant>

#include "enemies/bosses/BossEnemyBase.h"
#include "enemies/stack/StackBoss.h"
#include "flow/map/LevelController.h"
#include "flow/spawning/EnemySpawner.h"
#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Templates.h"
#include "platform/services/RemoteConfig.h"
#include "platform/ui/RectTransform.h"
#include "support/BossTest.h"

namespace {

using Varnook::EnumExt::ToString;

/// A step of an attack cycle: the boss plays that state, an object of that name is on the field, or the base
/// is struck in that name.
using Sign = std::variant<AnimationType, std::string, EventMessageType>;

// MeetsTheBase chooses its branch by this value. The kill test uses it to hold back the bosses
// that would not come back from the base, so a wrong value here breaks both suites.
enum class AtBase {
    StrikesAndReturns,  ///< Once a visit; then it is back on the field, and comes again.
    StrikesAndIsSpent,
    PassesBy,
};

// One row feeds both suites. The rows use designated initialisers, which must follow the order of
// these fields. A field left out takes its default, so a row without `atBase` is a boss that
// strikes and returns.
struct Boss {
    EnemyType kind;
    std::vector<Sign> cycle;  ///< In order.
    AtBase atBase = AtBase::StrikesAndReturns;
    EventMessageType strike;
    /// Skills that stay on it after one hit and so cannot act again. Another wears it down for them.
    std::vector<SkillType> lastHitOnly;
    std::optional<AnimationType> hidesIn;  ///< Blows are held back while it plays this.
};

// The list is built anew at each call, for the attack suite, for Deaths() and for the check that
// no boss lacks a row. Bare names in a cycle are animations or strikes, and quoted ones become the
// std::string alternative of Sign.
std::vector<Boss> Bosses() {
    using enum AnimationType;
    using enum EventMessageType;
    std::vector<Boss> rows;

    // Both pieced bosses differ only in kind and strike. The strike comes early in the cycle, and
    // the boss must outlive it, although it is spent on the base in the end.
    for (const auto& [kind, strike] : {std::pair(EnemyType::PiecedBoss, pieced_enemy),
                                       std::pair(EnemyType::PiecedBossArmor, pieced_armored_enemy)}) {
        rows.push_back({.kind = kind,
                        .cycle = {BossNormal, strike, BossJump, BossCrawl},
                        .atBase = AtBase::StrikesAndIsSpent,
                        .strike = strike,
                        .lastHitOnly = {SkillType::Posion}});
    }
    rows.push_back({.kind = EnemyType::StackBossEnemy,
                    .cycle = {NormalRun, StackBossKick, stack_enemy, NormalRun, StackBossKick},
                    .atBase = AtBase::StrikesAndIsSpent,
                    .strike = stack_enemy,
                    .lastHitOnly = {SkillType::Fire}});
    // The unqualified EnemyWizard in the cycle is the animation of that name. The kind is the
    // EnemyType and has to be qualified.
    rows.push_back({.kind = EnemyType::EnemyWizard,
                    .cycle = {EnemyWizard, "Stone", "EnemyFast", WizardWalk, EnemyWizard},
                    .strike = wizard_boss_enemy});
    rows.push_back({.kind = EnemyType::GolemBoss,
                    .cycle = {"RollingStone", GolemStoneThrow, GolemWalk, golem_stone, GolemStoneThrow},
                    .strike = golem_boss_enemy});
    rows.push_back({.kind = EnemyType::HeimerdingerBoss,
                    .cycle = {"MagicBottle", HeimerdingerThrow, HeimerdingerWalk, "MagicBottleBomb",
                              HeimerdingerThrow, heimerdinger_bomb},
                    .strike = heimerdinger_boss_enemy});
    rows.push_back({.kind = EnemyType::GoblinBoss,
                    .cycle = {GoblinRun, "Barrel", goblin_barrer},
                    .strike = goblin_boss_enemy});
    rows.push_back({.kind = EnemyType::SpartanBoss,
                    .cycle = {SpartanBossSummon, SpartanShieldIdle, "SpartanSoldier", SpartanBossShieldOnBack,
                              SpartanBossWalk, SpartanBossSummon},
                    .strike = spartan_boss_enemy});
    rows.push_back({.kind = EnemyType::SlimyBoss,
                    .cycle = {SlimyWalk, slimy_boss_enemy, SlimyHit, SlimyWalk},
                    .strike = slimy_boss_enemy,
                    .lastHitOnly = {SkillType::Fire, SkillType::Posion}});
    rows.push_back({.kind = EnemyType::WormBoss,
                    .cycle = {WormBossEggAttack, "WormEgg", WormBossWalk, "WormUnit", WormBossEggAttack},
                    .strike = worm_boss_enemy});
    rows.push_back(
        {.kind = EnemyType::PangolierBoss,
         .cycle = {PangolierJump, "Ball", PangolierRoll, pangolier_boss_enemy, PangolierWalk, PangolierJump},
         .strike = pangolier_boss_enemy});
    // Its dynamite strikes under a source of its own. So this boss can reach `dynamite` in its
    // cycle and still have no strike of `mole_boss_enemy` when it has passed the base.
    rows.push_back({.kind = EnemyType::MoleBoss,
                    .cycle = {MoleHeadUp, MoleSniff, MoleThrow, "Dynamite", dynamite, MoleIdle, MoleHeadUp},
                    .atBase = AtBase::PassesBy,
                    .strike = mole_boss_enemy,
                    .hidesIn = MoleIdle});

    return rows;
}

struct Spear {};
struct Revive {};
using Cause = std::variant<Spear, Revive, SkillType>;

struct Death {
    Boss boss;
    Cause cause;
};

// Each boss is paired with the spear, the revive and nine skills. That is 11 deaths a boss, or 132
// for the 12 rows, and each runs as a test of its own.
std::vector<Death> Deaths() {
    using enum SkillType;
    std::vector<Death> deaths;
    for (const Boss& boss : Bosses()) {
        deaths.push_back({boss, Spear()});
        deaths.push_back({boss, Revive()});
        for (const SkillType skill :
             {ArrowRain, Fire, Lightning, MaceHead, Minion, Orb, Posion, SpikeLog, Bomb})
            deaths.push_back({boss, skill});
    }
    return deaths;
}

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// name from what it writes. The text must therefore be unique in the suite and hold only letters,
// digits and underscores.
void PrintTo(const Boss& boss, std::ostream* out) {
    *out << ToString(boss.kind);
}

void PrintTo(const Death& death, std::ostream* out) {
    const auto* skill = std::get_if<SkillType>(&death.cause);
    // For a skill this says "Revive" too, but then it is not printed.
    const char* other = std::holds_alternative<Spear>(death.cause) ? "Spear" : "Revive";
    *out << ToString(death.boss.kind) << "By" << (skill ? ToString(*skill) : other);
}

// The limit for each single wait, not for a whole test. The kill test also divides it into blows.
constexpr float PatienceSeconds = 300;
/// Of the first spear, and of a revive.
constexpr float WithinReachZ = 9;

// What the attack and kill suites share: a level, a way in for the boss, the reading of signs, and
// the check that a won wave leaves nothing behind.
class BossTable : public BossTest {
protected:
    void SetUp() override {
        // A road that is long enough for the spear alone to wear any boss down.
        RemoteConfig::Set("level_funnel", "G1-S2-FG3");
        BossTest::SetUp();
        // Taken after the base set-up and before any boss enters, so that the map and its fittings
        // do not count as leftovers. It relies on the last object in the list having the highest
        // id so far.
        newestBeforeFight = Scene::Objects().back()->Id();
        // A count and not a flag, so that ExpectCleanWin can also tell a wave that was won twice.
        GameManager::Instance().GameWin.Attach([this] { ++wins; });
        // The next wave stays empty. It can start before the winning throw is back.
        ActionManager::OnWaveLoaded.Attach([] { Scene::FindFirst<EnemySpawner>()->SetEnabled(false); });
    }

    Ref<EnemyBaseController> Enter(EnemyType kind) {
        const Vec3 gate = Map().SpawnGates().front()->GetTransform().Position();
        const Ref<EnemyBaseController> boss = Spawn(kind, gate.x, gate.z);
        RunFrames();
        return boss;
    }

    // Names and animations are read as they are at this moment. A strike counts from the first one
    // recorded, so that sign remains true afterwards. An animation needs a boss that still exists,
    // while the other two kinds of sign can be seen without it.
    bool Shows(const Sign& sign, const Ref<EnemyBaseController>& boss) const {
        if (const auto* name = std::get_if<std::string>(&sign)) return !Named(*name).empty();
        if (const auto* source = std::get_if<EventMessageType>(&sign)) return StrikesBy(*source) > 0;
        return boss && std::ranges::any_of(
                           boss->GetComponentsInChildren<EnemyAnimatorController>(), [&](const auto& clips) {
                               // The two returns above leave only this alternative, so std::get
                               // cannot throw. One matching controller is enough, as a boss may
                               // have several among its children.
                               return clips->ActiveAnimationType() == std::get<AnimationType>(sign);
                           });
    }

    /// The names of what has come into the world since the fight began, the next map aside.
    std::vector<std::string> Leftovers() const {
        const auto isNew = [this](const SceneObject& object) { return object.Id() > newestBeforeFight; };
        std::vector<std::string> names;
        for (const auto& object : Scene::Objects()) {
            const Transform* parent = object->GetTransform().Parent();
            // Of a new object with new children only the root is named, so one forgotten enemy
            // gives one line in the failure. A new object hung under an old one is still reported.
            if (!isNew(*object) || (parent && isNew(parent->Object()))) continue;
            if (object->GetComponent<LevelController>() || object->GetComponentInParent<RectTransform>())
                continue;
            names.push_back(object->name);
        }
        return names;
    }

    // An ASSERT in here leaves only this helper, and the calling test goes on after it.
    void ExpectCleanWin() {
        constexpr int LongestEffectSeconds = 15;
        ASSERT_TRUE(RunUntil([this] { return wins > 0; })) << "The wave did not end";
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance().ExecuteGame(); })) << "No next wave";
        // These come with the next map.
        for (const auto& gemBearer : Named("EnemyDiamond")) DestroyNow(gemBearer);
        // Waits second by second and stops as soon as the field is empty. Fading effects get up to
        // 15 seconds, and what is still there after that is reported by name.
        for (int second = 0; second < LongestEffectSeconds && !Leftovers().empty(); ++second) RunSeconds(1);
        EXPECT_THAT(Leftovers(), testing::IsEmpty());
        // Looked at again after the wait, so a second win raised in the meantime fails as well.
        EXPECT_EQ(wins, 1);
    }

    int wins = 0;

private:
    int newestBeforeFight = 0;
};

class BossAttackTest : public BossTable, public testing::WithParamInterface<Boss> {};

TEST_P(BossAttackTest, CompletesItsCycle) {
    const auto boss = Enter(GetParam().kind);
    // By reference, because the message works out the step from the address of `sign` within the
    // cycle. The third sign is reported as step 2.
    for (const Sign& sign : GetParam().cycle) {
        ASSERT_TRUE(RunUntil([&] { return Shows(sign, boss); }, PatienceSeconds))
            << "Step " << &sign - GetParam().cycle.data() << " never came";
    }
    // A full cycle must not cost the boss its life, not even one that is spent at the base later.
    EXPECT_TRUE(boss);
}

TEST_P(BossAttackTest, MeetsTheBase) {
    const Boss& row = GetParam();
    const auto boss = Enter(row.kind);
    // Read at the start, since a boss that is spent or passes by no longer exists when the strikes
    // are compared.
    const float damage = boss->baseDamageValue;

    if (row.atBase == AtBase::StrikesAndReturns) {
        // The first wait ends with the strike, the second once the boss is away from the base.
        // Only then must the count equal the visit, so a boss that strikes twice in one visit
        // fails. The second round shows that it does come again.
        for (const int visit : {1, 2}) {
            ASSERT_TRUE(RunUntil([&] { return StrikesBy(row.strike) >= visit; }, PatienceSeconds));
            ASSERT_TRUE(RunUntil([&] { return !boss->baseEntered && IsClearOfBase(*boss); }));
            EXPECT_EQ(StrikesBy(row.strike), visit);
        }
    } else {
        LetWaveEnd();
        ASSERT_TRUE(RunUntil([&] { return !boss; }, PatienceSeconds));
        // Both sides are booleans: a boss that is spent must have struck at least once, and one
        // that passes by must not have struck at all.
        EXPECT_EQ(StrikesBy(row.strike) > 0, row.atBase == AtBase::StrikesAndIsSpent);
        ExpectCleanWin();
    }
    for (const Strike& strike : strikes) {
        // Other sources, such as a thrown bomb, have a damage of their own and are passed over.
        if (strike.source != row.strike) continue;
        // Without this, a boss whose damage value is 0 would pass the comparison below.
        EXPECT_GT(strike.damage, 0);
        EXPECT_EQ(strike.damage, damage);
    }
}

class BossKillTest : public BossTable, public testing::WithParamInterface<Death> {
protected:
    /// The boss and its followers, as far as they can be hit and are nearer than `reachZ`; nearest first.
    static std::vector<Ref<EnemyBaseController>> Targets(float reachZ) {
        auto enemies = Scene::FindAll<EnemyBaseController>();
        std::erase_if(enemies, [reachZ](const auto& enemy) {
            const auto shapes = enemy->template GetComponentsInChildren<Collider>();
            // An enemy without a single enabled collider cannot be hit at present, so it is no
            // target even when it is near.
            return enemy->Position().z > reachZ ||
                   std::ranges::none_of(shapes, [](const auto& shape) { return shape->IsEnabled(); });
        });
        std::ranges::stable_sort(enemies, {}, [](const auto& enemy) { return enemy->Position().z; });
        return enemies;
    }

    // Aims at the boss whenever it is among the targets, and otherwise at the nearest follower.
    // With nobody in reach no spear is thrown, and the blow passes unused.
    void Attack(Spear /*cause*/, const Ref<EnemyBaseController>& boss) {
        const auto targets = Targets(WithinReachZ);
        if (targets.empty()) return;
        ThrowAt((std::ranges::count(targets, boss) > 0 ? boss : targets.front())->Position().x);
    }

    void Attack(Revive /*cause*/, const Ref<EnemyBaseController>& /*boss*/) {
        if (Targets(WithinReachZ).empty()) return;
        ActionManager::OnRevive.Raise();
        RunSeconds(1);
    }

    // Reaches every enemy that can be hit, at whatever distance. With Fire on a stack of 3 childs,
    // Orb is used while more than 1 is left, and Fire strikes the last. A stack is measured by its
    // childs, other enemies by their health, and followers obey the boss's row too.
    void Attack(SkillType skill, const Ref<EnemyBaseController>& /*boss*/) {
        const Boss& row = GetParam().boss;
        const bool lastHitOnly = std::ranges::count(row.lastHitOnly, skill) > 0;
        for (const auto& enemy : Targets(std::numeric_limits<float>::max())) {
            const auto stack = enemy.As<StackBoss>();
            const auto hitsLeft = stack ? std::ssize(stack->childs) : enemy->health;
            Hit(*enemy, lastHitOnly && hitsLeft > 1 ? SkillType::Orb : skill);
        }
    }
};

TEST_P(BossKillTest, EndsTheWaveAndLeavesNothing) {
    constexpr float SecondsBetweenBlows = 0.2f;
    // 300 seconds at 0.2 a blow make about 1500 blows. A revive runs a further second each time,
    // so with that cause the loop may last longer than the patience.
    constexpr int MostBlows = PatienceSeconds / SecondsBetweenBlows;
    const auto& [row, cause] = GetParam();
    const auto boss = Enter(row.kind);
    LetWaveEnd();

    // Goes on until the wave is won, not until the boss dies, because its followers have to fall
    // as well.
    for (int blow = 0; blow < MostBlows && wins == 0; ++blow) {
        // One that would not come back from the base waits within reach.
        if (row.atBase != AtBase::StrikesAndReturns && boss && boss->Position().z < WithinReachZ)
            boss->nextPoint = nullptr;
        // Turns false once the boss is gone, so blows at its followers are no longer held back.
        const bool hides = row.hidesIn && Shows(*row.hidesIn, boss);
        // The type of the cause picks the overload of Attack. While the boss hides, time still
        // runs and the blow is counted.
        if (!hides) std::visit([&](auto by) { Attack(by, boss); }, cause);
        RunSeconds(SecondsBetweenBlows);
    }

    EXPECT_FALSE(boss);
    // The boss no longer exists here, but its Ref still compares equal to the one in the report.
    const auto report = std::ranges::find(reports, boss, &Report::enemy);
    ASSERT_TRUE(report != reports.end());
    // An enemy that is merely removed is reported with no money, so a positive sum is what tells a
    // kill.
    EXPECT_GT(report->money, 0) << "It went without being killed";
    // Spending itself on the base would end the wave too, and must not pass for a death by the
    // cause under test.
    if (row.atBase == AtBase::StrikesAndIsSpent) {
        EXPECT_EQ(StrikesBy(row.strike), 0) << "It spent itself on the base";
    }
    ExpectCleanWin();
}

using BossRowsTest = BossTest;

TEST_F(BossRowsTest, EveryBossHasARow) {
    const std::vector<Boss> rows = Bosses();
    for (const EnemyType kind : Varnook::EnumExt::Values<EnemyType>()) {
        // Stays false for a kind on whose template the callback is not run, so such a kind needs
        // no row.
        bool isBoss = false;
        Templates::Inspect({ToString(kind)},
                           [&](SceneObject& root) { isBoss = bool(root.GetComponent<BossEnemyBase>()); });
        if (isBoss) {
            // Exactly one: a missing row and a doubled one both fail.
            EXPECT_EQ(std::ranges::count(rows, kind, &Boss::kind), 1)
                << ToString(kind)
                << " is a boss without a row of its own in Bosses (tests/enemies/bosses/BossTableTest.cpp)";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BossTable, BossAttackTest, testing::ValuesIn(Bosses()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(BossTable, BossKillTest, testing::ValuesIn(Deaths()),
                         testing::PrintToStringParamName());

}  // namespace
