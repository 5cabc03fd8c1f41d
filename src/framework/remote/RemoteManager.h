#pragma once

#include <cstdint>
#include <optional>

#include "framework/remote/RemoteValues.h"
#include "platform/scene/SceneObject.h"

/// The tuning that the publisher can change without a new build. It is not placed in the scene: the first
/// use creates it. Everything is read again when a new wave has risen.
class RemoteManager : public GameComponent {
public:
    static RemoteManager& Instance();

    void OnFirstFrame() override;
    /// Reads every value.
    void Init();

    // Replaced by the next `Init`; never empty.
    const std::vector<LevelFunnelData>& LevelFunnel() const { return values.levelFunnelData; }
    /// Its chapters are numbered on from those already played.
    const std::vector<LevelFunnelData>& LoopLevelFunnel() const { return values.loopLevelFunnelData; }
    /// The loop order's entry for a stored level. Past the main order it starts over at its first entry
    /// whatever the two lengths, so that no chapter is entered halfway; within the main order, where it
    /// stands in for a missing level, it takes the same place.
    std::size_t LoopIndexOf(int level) const;
    std::vector<float> ExperienceFunnel() const;
    const std::string& DynamicRewardMultipliers() const { return values.dynamicRewardMultipliers; }
    /// The multipliers as numbers: at least one for each slot of the reward panel.
    std::vector<int> GetDynamicRewardedProbability() const;

    // Enemies.
    float BombExplodeTime() const { return values.bombExplodeTime; }
    float BombEffectRadius() const { return values.bombEffectRadius; }
    int DiamondCountNormalLevel() const { return values.diamondCountNormalLevel; }
    int DiamondCountBonusLevel() const { return values.diamondCountBonusLevel; }
    int EnemyWithDiamondStartLevel() const { return values.enemyWithDiamondStartLevel; }
    int EnemyMoneyMultiplier() const { return values.enemyMoneyMultiplier; }
    int BossEnemyMoney() const { return values.bossEnemyMoney; }
    int SpawnInterWaveCount() const { return values.spawnInterWaveCount; }

    // Upgrades.
    int UpgradeButtonRangePrice() const { return values.upgradeButtonRangePrice; }
    int UpgradeButtonIncomePrice() const { return values.upgradeButtonIncomePrice; }
    int NewUpgradeCountPrice() const { return values.newUpgradeCountPrice; }
    int UpgradeCountPriceIncrementValue() const { return values.upgradeCountPriceIncrementValue; }
    int UpgradeIncomePriceIncrementValue() const { return values.upgradeIncomePriceIncrementValue; }
    int UpgradeRangePriceIncrementValue() const { return values.upgradeRangePriceIncrementValue; }
    float UpgradeIncomeMultiplier() const { return values.upgradeIncomeMultiplier; }

    // Advertisements and the store.
    bool BannerToggle() const { return values.bannerToggle; }
    bool InterToggle() const { return values.interToggle; }
    int InterstitialTimeOut() const { return values.interstitialTimeOut; }
    int InterstitialStartingLevel() const { return values.interstitialStartingLevel; }
    bool InterOnGameEnd() const { return values.interOnGameEnd; }
    int RateUsRequest() const { return values.rateUsRequest; }

    // Rewards.
    int LoseButtonDelay() const { return values.loseButtonDelay; }
    int DynamicRewardArrowMovementTime() const { return values.dynamicRewardArrowMovementTime; }
    int ChestPanelStartLevel() const { return values.chestPanelStartLevel; }
    int ChestPanelLevelFrequency() const { return values.chestPanelLevelFrequency; }
    int ChestVisibilityDelay() const { return values.chestVisibilityDelay; }
    int HeartStartLevel() const { return values.heartStartLevel; }
    int HeartSpawnHPValue() const { return values.heartSpawnHPValue; }
    int HeartRegenHPValue() const { return values.heartRegenHPValue; }
    int ReviveOfferTime() const { return values.reviveOfferTime; }
    int ReviveActivateCount() const { return values.reviveActivateCount; }

    // Published, but not used by the game.
    int FeverModeCoolDown() const { return values.feverModeCoolDown; }
    int FeverActivationCount() const { return values.feverActivationCount; }
    bool FeverModeActive() const { return values.feverModeActive; }
    int OfferFrequency() const { return values.offerFrequency; }
    int FreeDiamond() const { return values.freeDiamond; }
    int GoldArrowStartLevel() const { return values.goldArrowStartLevel; }
    int GoldArrowLevelFrequency() const { return values.goldArrowLevelFrequency; }
    int GoldArrowShootCount() const { return values.goldArrowShootCount; }

    void SetSpawnInterWaveCount(int count) { values.spawnInterWaveCount = count; }
    void SetNewUpgradeCountPrice(int price) { values.newUpgradeCountPrice = price; }

private:
    void ApplyInterstitialRule();
    void NumberLoopChapters();
    /// Whole passes through the loop order before the stored level, or none within the main order.
    std::optional<std::int64_t> FinishedLoops() const;

    RemoteValues values;
    /// The two orders' tokens, such as "S1", from which their entries were parsed; after a rejected value,
    /// the default's.
    std::vector<std::string> levelFunnel;
    std::vector<std::string> loopLevelFunnel;
};
