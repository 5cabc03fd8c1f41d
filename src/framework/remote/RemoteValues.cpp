#include "framework/remote/RemoteValues.h"

#include <fmt/core.h>

#include "foundation/Errors.h"
#include "foundation/levels/RemoteParsers.h"
#include "framework/game/VarnUtil.h"
#include "framework/levels/LevelManager.h"
#include "platform/services/RemoteConfig.h"

using namespace Varnook;

namespace {

constexpr int FewestFeverActivations = 2;
constexpr int MostFeverActivations = 7;

/// For a value that the game divides by.
int GetDivisor(const char* key, int fallback) {
    if (RemoteConfig::GetInt(key, fallback) == 0) RemoteConfig::Reject(key, "must not be zero");
    return RemoteConfig::GetInt(key, fallback);
}

template <class Number>
std::string GetNumberList(const char* key, const char* fallback,
                          std::vector<Number> (*parse)(std::string_view), int leastCount) {
    try {
        const std::vector<Number> numbers = parse(RemoteConfig::GetString(key, fallback));
        if (std::ssize(numbers) < leastCount)
            RemoteConfig::Reject(key, fmt::format("holds fewer than {} numbers", leastCount));
        if (!std::ranges::all_of(numbers, [](Number number) { return std::isfinite(number); }))
            RemoteConfig::Reject(key, "holds a number that is not finite");
    } catch (const FormatError&) {
        RemoteConfig::Reject(key, "is not a list of numbers separated by \"-\"");
    } catch (const OverflowError&) {
        RemoteConfig::Reject(key, "holds a number that is too large");
    }
    return RemoteConfig::GetString(key, fallback);
}

bool IsPlayable(const LevelFunnelData& entry) {
    return LevelScriptable::Exists(LevelManager::AssetName(entry));
}

std::vector<LevelFunnelData> GetLevelOrder(const char* key, const char* fallback) {
    const auto read = [&] {
        return StringExt::GetLevelFunnel(
            StringExt::GetRemoteLevelOrder(RemoteConfig::GetString(key, fallback)));
    };
    std::vector<LevelFunnelData> order = read();
    if (std::ranges::any_of(order, IsPlayable)) return order;
    RemoteConfig::Reject(key, "names no level that can be played");
    return read();
}

}  // namespace

RemoteValues RemoteValues::Read() {
    using Remote = RemoteConfig;
    return {
        .bombExplodeTime = Remote::GetFloat("bomb_explode_time", 0.8f),
        .bombEffectRadius = Remote::GetFloat("bomb_effect_radius", 3),
        .feverModeCoolDown = Remote::GetInt("fever_mode_cooldown", -1),
        .feverActivationCount = std::clamp(Remote::GetInt("fever_activation_count", 10),
                                           FewestFeverActivations, MostFeverActivations),
        .diamondCountNormalLevel = Remote::GetInt("chibi_with_diamond_count_normal_level", 2),
        .diamondCountBonusLevel = Remote::GetInt("chibi_with_diamond_count_bonus_level", 7),
        .upgradeButtonRangePrice = Remote::GetInt("upgrade_button_range_price", 50),
        .upgradeButtonIncomePrice = Remote::GetInt("upgrade_button_income_price", 100),
        .upgradeCountPriceIncrementValue = Remote::GetInt("upgrade_count_price_increment_value", 60),
        .upgradeIncomePriceIncrementValue = Remote::GetInt("upgrade_income_price_increment_value", 2),
        .upgradeRangePriceIncrementValue = Remote::GetInt("upgrade_range_price_increment_value", 2),
        .upgradeIncomeMultiplier = Remote::GetFloat("upgrade_income_multiplier", 0.01f),
        .enemyWithDiamondStartLevel = Remote::GetInt("enemy_with_diamond_start_level", 4),
        .enemyMoneyMultiplier = Remote::GetInt("enemy_money_multiplier", 1),
        .bossEnemyMoney = Remote::GetInt("boss_enemy_money", 20),
        .feverModeActive = Remote::GetBool("fever_mode_active", true),
        .bannerToggle = Remote::GetBool("banner_toggle", true),
        .interToggle = Remote::GetBool("inter_toggle", true),
        .interstitialTimeOut = Remote::GetInt("interstitial_timeout", 30),
        .interstitialStartingLevel = Remote::GetInt("inter_starting_level", 2),
        .loseButtonDelay = Remote::GetInt("LoseButtonDelay", 3),
        .dynamicRewardArrowMovementTime = GetDivisor("dynamic_reward_panel_arrow_speed", 100),
        .dynamicRewardMultipliers = GetNumberList("dynamic_reward_multipliers", "2-3-5-3-2",
                                                  StringExt::SplitRemoteStringToInt, RewardSlotCount),
        .offerFrequency = Remote::GetInt("offer_frequency", 3),
        .interOnGameEnd = Remote::GetBool("inter_on_game_end", false),
        .freeDiamond = Remote::GetInt("free_diamond", 10),
        .rateUsRequest = Remote::GetInt("rate_us_request", 2),
        .experienceFunnel = GetNumberList("experience_funnel", VarnUtil::EXPERIENCE_FUNNEL,
                                          StringExt::SplitRemoteStringToFloat, 1),
        .levelFunnelData = GetLevelOrder("level_funnel", VarnUtil::LEVEL_FUNNEL),
        .loopLevelFunnelData = GetLevelOrder("loop_level_funnel", VarnUtil::LOOP_LEVEL_FUNNEL),
        .chestPanelStartLevel = Remote::GetInt("chest_start_level", 2),
        .chestPanelLevelFrequency = GetDivisor("chest_level_frequency", 2),
        .heartStartLevel = Remote::GetInt("heart_start_level", 3),
        .heartSpawnHPValue = Remote::GetInt("heart_spawn_hp_value", 40),
        .heartRegenHPValue = Remote::GetInt("heart_regen_hp_value", 25),
        .goldArrowStartLevel = Remote::GetInt("gold_arrow_start_level", 2),
        .goldArrowLevelFrequency = Remote::GetInt("gold_arrow_level_frequency", 2),
        .goldArrowShootCount = Remote::GetInt("gold_arrow_shoot_count", 2),
        .chestVisibilityDelay = Remote::GetInt("chest_visibility_delay", 10),
        .reviveOfferTime = Remote::GetInt("revive_offer_time", 5),
        .reviveActivateCount = Remote::GetInt("revive_activate_count", 1),
        .spawnInterWaveCount = Remote::GetInt("spawn_interwave_count", 2),
        .newUpgradeCountPrice = Remote::GetInt("new_upgrade_count_price", 1000),
    };
}
