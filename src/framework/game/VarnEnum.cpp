/*
 * Answers questions about the game's enums and shared records: fixed lookups from one enum to
 * another, sums over the enemies of a wave, and the random draw of skills to offer. The lookups
 * depend on their argument alone, while `IsExecutableState` and `CalculateWaveExperience` ask
 * `GameManager`. Nothing is kept between calls.
 */
#include "framework/game/VarnEnum.h"

#include "foundation/collections/IListExt.h"
#include "foundation/collections/ListExt.h"
#include "framework/game/GameManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/types/EventMessageType.h"

using namespace Varnook;

namespace VarnEnum {
namespace {

using Source = EventMessageType;

// Searched from the front by `GetInteractedType`. A kind without a row here is reported as
// `giant_enemy`, and the build does not warn of it.
constexpr std::pair<EnemyType, Source> StrikeSources[] = {
    {EnemyType::ChibiEnemy, Source::chibi_enemy},
    {EnemyType::EnemyBomber, Source::bomber_enemy},
    {EnemyType::EnemyDiamond, Source::money_holder_enemy},
    {EnemyType::EnemyGiant, Source::giant_enemy},
    {EnemyType::EnemyFast, Source::skeleton_enemy},
    {EnemyType::PiecedBoss, Source::pieced_enemy},
    {EnemyType::PiecedBossArmor, Source::pieced_armored_enemy},
    {EnemyType::EnemyWizard, Source::wizard_boss_enemy},
    {EnemyType::StackBossEnemy, Source::stack_enemy},
    {EnemyType::SpartanBoss, Source::spartan_boss_enemy},
    {EnemyType::SlimyBoss, Source::slimy_boss_enemy},
    {EnemyType::WormBoss, Source::worm_boss_enemy},
    {EnemyType::GolemBoss, Source::golem_boss_enemy},
    {EnemyType::SpartanSoldier, Source::spartan_soldier_enemy},
    {EnemyType::WormUnit, Source::worm_unit_enemy},
    {EnemyType::GoblinUnit, Source::goblin_unit_enemy},
    {EnemyType::GoblinBoss, Source::goblin_boss_enemy},
    {EnemyType::PangolierBoss, Source::pangolier_boss_enemy},
    {EnemyType::HeimerdingerBoss, Source::heimerdinger_boss_enemy},
    {EnemyType::MoleBoss, Source::mole_boss_enemy},
};

// Serves both group types, which need only a `waveEnemies` member. Groups holding counts 3 and 2,
// and 5, give 10; no groups give 0.
template <class Group>
int CountInGroups(std::span<const Group> groups) {
    int total = 0;
    for (const Group& group : groups) total += WaveEnemyCount(group.waveEnemies);
    return total;
}

/// One of the records not yet purchased, taken out of the pool; null when there is none.
SkillDataPtr DrawNewSkill(std::vector<SkillDataPtr>& pool) {
    // The filter works on a copy, so the pool keeps its purchased records and loses only the one
    // drawn.
    std::vector<SkillDataPtr> unpurchased = pool;
    std::erase_if(unpurchased, [](const SkillDataPtr& skill) { return skill->isPurchased; });
    if (unpurchased.empty()) return nullptr;

    SkillDataPtr drawn = IListExt::ElementAtUnique(unpurchased);
    // The draw was made from the copy, so the record must be removed here too, or it could be
    // offered twice.
    std::erase(pool, drawn);
    return drawn;
}

}  // namespace

std::string GetLevelSymbol(LevelType levelType) {
    switch (levelType) {
        case LevelType::BonusLevel:
            return "b";
        case LevelType::GiantLevel:
        case LevelType::FinalGiant:
            return "g";
        case LevelType::StandardLevel:
            return "s";
    }
    return "";
}

EventMessageType GetInteractedType(EnemyType enemyType) {
    for (const auto& [kind, source] : StrikeSources) {
        if (kind == enemyType) return source;
    }
    return Source::giant_enemy;
}

EventMessageType GetUpgradePanelEventType(UpgradeType upgradeType, bool isRWButton) {
    switch (upgradeType) {
        case UpgradeType::Count:
            return isRWButton ? Source::upgrade_count_rw_button : Source::upgrade_count_button;
        case UpgradeType::Range:
            return isRWButton ? Source::upgrade_range_rw_button : Source::upgrade_range_button;
        case UpgradeType::Income:
            return isRWButton ? Source::upgrade_income_rw_button : Source::upgrade_income_button;
        // Any other upgrade gives `none`, whichever button was tapped.
        default:
            return Source::none;
    }
}

// Every skill is named, so that the build stops at a new one until it is given its way here.
SkillCallbackType GetCooldownCallback(SkillType skill) {
    switch (skill) {
        case SkillType::ArrowRain:
        case SkillType::Minion:
        case SkillType::SpikeLog:
        case SkillType::HealthRegen:
            return SkillCallbackType::AutomaticallyCallback;
        case SkillType::Fire:
        case SkillType::Freeze:
        case SkillType::Lightning:
        case SkillType::MaceHead:
        case SkillType::Posion:
            return SkillCallbackType::ManuallyCallback;
        case SkillType::Orb:
        case SkillType::BaseShield:
        case SkillType::Bomb:
        case SkillType::CoolDown:
            return SkillCallbackType::NoCallback;
    }
    return SkillCallbackType::ManuallyCallback;  // A number that names no skill.
}

AnimationType GetSkillAnimation(SkillType /*skillType*/) {
    return AnimationType::NormalRun;
}

// Narrower than the automatic group of `GetCooldownCallback`: `HealthRegen` is automatic too, but
// not recallable.
bool IsRecallableSkill(SkillType skill) {
    return skill == SkillType::ArrowRain || skill == SkillType::Minion || skill == SkillType::SpikeLog;
}

// False during a pause, when the state reads `GameStopped`. Inside a handler of
// `OnGameStateChanged` it still answers for the state being left.
bool IsExecutableState() {
    using enum GameState;
    const GameState state = GameManager::GameState();
    return state == GameInitialized || state == GameStarted || state == GameContinue || state == WaveStarted;
}

int WaveEnemyCount(std::span<const WaveEnemies> waveEnemies) {
    int total = 0;
    for (const WaveEnemies& entry : waveEnemies) total += entry.count;
    return total;
}

int WaveEnemyCount(std::span<const WaveData> waveEnemies) {
    return CountInGroups(waveEnemies);
}

int WaveEnemyCount(std::span<const SyncroneWaveData> waveEnemies) {
    return CountInGroups(waveEnemies);
}

// Weighs each count by the experience of its kind: 3 enemies worth 2 and 1 worth 10 give 16.
int CalculateWaveExperience(std::span<const SyncroneWaveData> waveEnemies) {
    const PrefabManager& prefabManager = GameManager::Instance().PrefabManager();
    int total = 0;
    for (const SyncroneWaveData& group : waveEnemies) {
        for (const WaveEnemies& entry : group.waveEnemies)
            total += entry.count * prefabManager.GetExperience(entry.enemyType);
    }
    return total;
}

// With one free slot, three items and a pool of new A and B and purchased C and D, A or B comes
// first and uses the slot. The other new one is dropped if drawn, and C and D fill the rest. Were
// D not in the pool, only two offers would come back.
std::optional<std::vector<SkillDataPtr>> GetOfferSkills(const ChapterData& saveData, int emptySlotCount,
                                                        int itemCount) {
    // No list at all, as opposed to the empty list that an empty pool gives.
    if (itemCount == 0) return std::nullopt;

    // Drawing empties this copy, not the save's list; both point to the same records.
    std::vector<SkillDataPtr> pool = saveData.chapterSkills;
    std::vector<SkillDataPtr> offers;
    const auto offer = [&](const SkillDataPtr& skill) {
        if (!skill) return;
        // The slot count goes down only for a new skill, since a purchased one ends the test
        // early. It may fall below zero, which still refuses.
        if (skill->isPurchased || emptySlotCount-- > 0) offers.push_back(skill);
    };

    // Drawn ahead of the loop, which picks among all records and could fill the offer with
    // purchased ones. The loop relies on `ElementAtUnique` taking each record out of the pool,
    // refused ones included.
    if (emptySlotCount > 0) offer(DrawNewSkill(pool));
    while (std::ssize(offers) < itemCount && !pool.empty()) offer(IListExt::ElementAtUnique(pool));
    // Without the shuffle the guaranteed new skill would always stand first.
    return ListExt::Shuffle(offers);
}

}  // namespace VarnEnum
