#pragma once

#include <optional>
#include <vector>

#include "framework/hub/HubSlot.h"
#include "framework/types/GameState.h"
#include "framework/types/MapTypes.h"
#include "framework/types/SkillData.h"
#include "framework/types/UpgradeData.h"
#include "platform/scene/Ref.h"

enum class EventMessageType;  // framework/types/EventMessageType.h

class EnemyBaseController;
class LevelController;
class OfferDataScriptable;
class SkillScriptable;
class SkinnedMeshRenderer;
class Transform;
enum class RewardedAdResult;

/// The event hub: every message that crosses from one component to another. What is attached or assigned
/// here lasts until the scene is reloaded.
class ActionManager {
public:
    ActionManager() = delete;

    /// Empties every slot. Whoever reloads the scene calls this first.
    static void ClearActionManagerData() { HubSlotBase::EmptyAll(); }

    // The completion of the advertisement being shown.
    static inline HubProvider<void(RewardedAdResult)> OnRWCallback;
    static inline HubProvider<void()> OnInterCompleteCallback;

    // The course of a wave.
    /// Raised with the new state, while `GameManager::GameState` still reads the old one.
    static inline HubEvent<GameState> OnGameStateChanged;
    /// A further wave's map has risen. Not raised for the first wave of a scene.
    static inline HubEvent<> OnWaveLoaded;
    /// Raised from within the wave banner's handler of `OnWaveLoaded`.
    static inline HubEvent<> OnWaveStarted;
    static inline HubEvent<> OnWaveCompleted;
    static inline HubEvent<> OnChapterFinish;
    /// Raised before the stored level goes up.
    static inline HubEvent<> OnNextLevelCalled;
    /// The base has fallen, but may yet be revived.
    static inline HubEvent<> OnGameFail;
    static inline HubEvent<> OnRevive;
    static inline HubEvent<> CheckGameStatus;
    static inline HubEvent<> OnSpeedUpSpawning;
    static inline HubProvider<bool()> IsSpawningFinish;
    static inline HubProvider<bool()> IsAnyUIActivated;

    // The map. The paths are its own lists, which walkers sort in place.
    static inline HubProvider<Ref<::LevelController>()> LevelController;
    static inline HubProvider<std::vector<Ref<Transform>>&()> LevelPath;
    static inline HubProvider<std::vector<Ref<Transform>>&()> MinionPath;
    static inline HubProvider<std::vector<Ref<Transform>>&()> LoopLevelPath;
    static inline HubEvent<CollectableItemType> OnCollectableItemInteract;

    // The launcher.
    static inline HubEvent<> OnMouseDown;
    static inline HubEvent<> OnMouseUp;
    static inline HubEvent<> OnFireArrow;
    /// The spear struck something that stops it.
    static inline HubEvent<> OnShieldInteract;
    static inline HubEvent<> OnArrowStartToReturn;
    /// The spear is back.
    static inline HubEvent<> OnArrowReset;
    static inline HubEvent<> OnResetArrowImmediately;
    static inline HubProvider<bool()> MouseHolding;
    static inline HubProvider<bool()> HitAnyEnemy;
    static inline HubProvider<bool()> IsFeverModeActive;
    static inline HubProvider<Ref<Transform>()> SpearTransform;
    static inline HubProvider<Ref<Transform>()> SpearTipTransform;
    static inline HubProvider<Ref<SkinnedMeshRenderer>()> BowRenderer;

    // Enemies.
    static inline HubEvent<const Ref<EnemyBaseController>&> OnEnemyAdd;
    /// With the money earned. The enemy may be destroyed already, or none, and may be reported twice.
    static inline HubEvent<const Ref<EnemyBaseController>&, int> OnEnemyRemove;
    /// With the source and the damage.
    static inline HubEvent<EventMessageType, float> OnEnemyHitBase;
    /// The tally's own list.
    static inline HubProvider<std::vector<Ref<EnemyBaseController>>&()> Enemies;
    static inline HubProvider<int()> TotalEnemyCount;
    static inline HubProvider<int()> KilledEnemyCount;

    // Money and upgrades.
    static inline HubEvent<> OnMoneyChanged;
    static inline HubEvent<const UpgradeData&> OnUpgrade;
    static inline HubEvent<const UpgradeData&> OnArrowRangeUpgrade;
    static inline HubEvent<const OfferDataScriptable&> OnOfferAccepted;
    static inline HubProvider<int()> TotalEarnedMoney;
    static inline HubProvider<Ref<Transform>()> MoneyPoint;
    /// The upgrade panel's own list.
    static inline HubProvider<std::vector<UpgradeData>&()> SavedUpgradeJSONData;

    // Experience and skills.
    static inline HubEvent<> OnExperienceCollect;
    static inline HubEvent<> OnExperienceFull;
    static inline HubEvent<const SkillDataPtr&> OnSkillPurchasedOrUpdate;
    static inline HubEvent<> OnSaveSkill;
    static inline HubEvent<SkillType> ActivateSkill;
    static inline HubEvent<bool> ControlSkillStatus;
    static inline HubProvider<int()> ExperienceLevel;
    static inline HubProvider<const SkillScriptable*(SkillType)> GetSkillScriptable;
    static inline HubProvider<SkillDataPtr(SkillType)> GetSkillData;
    static inline HubProvider<std::optional<std::vector<SkillDataPtr>>(int count)> GetOfferSkills;
    static inline HubProvider<std::shared_ptr<::ChapterData>()> ChapterData;
};
