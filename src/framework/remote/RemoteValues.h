#pragma once

#include <string>
#include <vector>

#include "foundation/levels/LevelFunnelData.h"

/// One reading of the remote values. Times are in seconds.
struct RemoteValues {
    static constexpr int RewardSlotCount = 5;
    /// A key that the publisher may set. The game has no order of offers, and never reads it.
    static constexpr char OfferOrderKey[] = "offer_order";
    /// For a wave's share of a level, in levels. The bar's surplus stays in the save until the chapter ends,
    /// and each level-up spends one level of it: past this limit a mended value would still leave a level-up
    /// for every orb for long, and a share so large that taking 1 changes nothing, an infinity or not a
    /// number, for ever.
    static constexpr int LargestExperienceShare = 100;

    /// A value that the game could not run with is rejected, and its default takes its place.
    static RemoteValues Read();

    float bombExplodeTime = 0;
    float bombEffectRadius = 0;
    int feverModeCoolDown = 0;
    int feverActivationCount = 0;
    int diamondCountNormalLevel = 0;
    int diamondCountBonusLevel = 0;
    int upgradeButtonRangePrice = 0;
    int upgradeButtonIncomePrice = 0;
    int upgradeCountPriceIncrementValue = 0;
    int upgradeIncomePriceIncrementValue = 0;
    int upgradeRangePriceIncrementValue = 0;
    float upgradeIncomeMultiplier = 0;
    int enemyWithDiamondStartLevel = 0;
    int enemyMoneyMultiplier = 0;
    int bossEnemyMoney = 0;
    bool feverModeActive = false;
    bool bannerToggle = false;
    bool interToggle = false;
    int interstitialTimeOut = 30;
    int interstitialStartingLevel = 0;
    int loseButtonDelay = 0;
    int dynamicRewardArrowMovementTime = 0;  ///< A speed, whatever the name says.
    std::string dynamicRewardMultipliers;
    int offerFrequency = 0;
    bool interOnGameEnd = false;
    int freeDiamond = 0;
    int rateUsRequest = 0;  ///< The level at which the store review is requested.
    std::string experienceFunnel;
    std::vector<LevelFunnelData> levelFunnelData;
    std::vector<LevelFunnelData> loopLevelFunnelData;
    int chestPanelStartLevel = 0;
    int chestPanelLevelFrequency = 0;
    int heartStartLevel = 0;
    int heartSpawnHPValue = 0;
    int heartRegenHPValue = 0;
    int goldArrowStartLevel = 0;
    int goldArrowLevelFrequency = 0;
    int goldArrowShootCount = 0;
    int chestVisibilityDelay = 0;
    int reviveOfferTime = 0;
    int reviveActivateCount = 0;
    int spawnInterWaveCount = 0;
    int newUpgradeCountPrice = 0;
};
