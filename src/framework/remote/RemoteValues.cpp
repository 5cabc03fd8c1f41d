/*
 * Builds one RemoteValues by looking up each key together with a default written here. Values the
 * game can run with whatever they are pass straight through. The others go through a helper that
 * reads the value, reports an unusable one to RemoteConfig::Reject and then reads the key again,
 * so that the caller gets what the configuration holds after the rejection. Number lists are
 * parsed as a check and handed on as text, while level orders are handed on parsed.
 */
#include "framework/remote/RemoteValues.h"

#include <limits>
#include <optional>

#include <fmt/core.h>

#include "foundation/Errors.h"
#include "foundation/levels/RemoteParsers.h"
#include "framework/game/VarnUtil.h"
#include "framework/levels/LevelManager.h"
#include "platform/services/RemoteConfig.h"

using namespace Varnook;

namespace {

// The count of fever activations is clamped to these limits, not rejected: a remote 1 gives 2, and
// the default of 10 gives 7.
constexpr int FewestFeverActivations = 2;
constexpr int MostFeverActivations = 7;

// Limits far beyond any tuning. Past them sums overflow, or a wave has no end in sight.
/// A count of money holders below 0 adds none, as 0 does, so it has only this upper limit.
constexpr int MostMoneyHolders = 100;
constexpr int LargestMultiplier = 100;
constexpr int MostBossMoney = 10'000;
// As an upper limit it switches that check off, since no int is greater, and leaves just the lower
// one.
constexpr int Unbounded = std::numeric_limits<int>::max();
// As a lower limit it switches that check off. GetWithin also compares against it to choose its
// message, so a caller without a floor must pass this very value.
constexpr int NoFloor = std::numeric_limits<int>::lowest();

template <class Number>
Number GetNumber(const char* key, Number fallback) {
    // The choice is made at compile time from the type of the default: 50 reads an int and 0.01f a
    // float. Any type but int takes the float branch, so the literal in Read must have the type
    // that is wanted.
    if constexpr (std::is_same_v<Number, int>)
        return RemoteConfig::GetInt(key, fallback);
    else
        return RemoteConfig::GetFloat(key, fallback);
}

// The limits are inclusive. For 0 to 100, both 0 and 100 pass, while -1 and 101 are rejected.
template <class Number>
Number GetWithin(const char* key, Number fallback, int least, int most) {
    // A lambda and not a stored number, because the value has to be looked up afresh once Reject
    // has been called.
    const auto read = [&] { return GetNumber(key, fallback); };
    if (read() < least || read() > most) {
        // Without a floor the message names the upper limit alone, as the lowest int would tell
        // the reader of the message nothing.
        RemoteConfig::Reject(key, least == NoFloor ? fmt::format("is above {}", most)
                                                   : fmt::format("is not from {} to {}", least, most));
    }
    // After a rejection this lookup yields the default. A number kept from the check above would
    // still be the rejected one.
    return read();
}

/// For prices and what upgrades give, which have no upper bound. Below 0, an upgrade would cost nothing,
/// pay the player or take from the earnings, and that would stay in the save after the value was mended.
template <class Number>
Number GetAtLeastZero(const char* key, Number fallback) {
    // Exactly 0 is accepted, so a price or an increment can be switched off remotely.
    if (GetNumber(key, fallback) < 0) RemoteConfig::Reject(key, "is below 0");
    return GetNumber(key, fallback);
}

// The parser is run to test the text, and its numbers are then dropped: the fields hold strings,
// which their readers split again. Passing the same parser as those readers use keeps a list that
// passes here from failing there.
template <class Number>
std::string GetNumberList(const char* key, const char* fallback,
                          std::vector<Number> (*parse)(std::string_view), int leastCount,
                          std::optional<int> most = std::nullopt) {
    // The parser reports bad text by throwing. Both kinds of exception end here as a rejection, so
    // a mistyped list costs the player the tuning and not the start of the game.
    try {
        const std::vector<Number> numbers = parse(RemoteConfig::GetString(key, fallback));
        // std::ssize is signed, like leastCount, so the comparison mixes no signs. With a least
        // count of 5, "2-3-5-3" is rejected and a list of six passes.
        if (std::ssize(numbers) < leastCount)
            RemoteConfig::Reject(key, fmt::format("holds fewer than {} numbers", leastCount));
        // Asks whether all numbers are within the limit, not whether one is above it. The two
        // differ for a float that is not a number: it fails every comparison, so this form rejects
        // it and the other would let it through.
        if (most && !std::ranges::all_of(numbers, [most](Number number) { return number <= *most; }))
            RemoteConfig::Reject(key, fmt::format("holds a number that is not from 0 to {}", *most));
    } catch (const FormatError&) {
        RemoteConfig::Reject(key, "is not a list of numbers separated by \"-\"");
    } catch (const OverflowError&) {
        RemoteConfig::Reject(key, "holds a number that is too large");
    }
    // Read again for the same reason as in GetWithin: the text may have been rejected above.
    return RemoteConfig::GetString(key, fallback);
}

// An entry counts as playable when a level asset exists under the name that LevelManager derives
// from it.
bool IsPlayable(const LevelFunnelData& entry) {
    return LevelScriptable::Exists(LevelManager::AssetName(entry));
}

/// The loop order stands in for a level that the main order lacks, but nothing stands in for one of its own.
enum class Gaps { Allowed, Forbidden };

// Gaps decides how strict the check is. For an order of three levels of which one is missing,
// Allowed returns all three entries, the missing one included, and Forbidden rejects the whole
// order.
std::vector<LevelFunnelData> GetLevelOrder(const char* key, const char* fallback, Gaps gaps) {
    const auto read = [&] {
        return StringExt::GetLevelFunnel(
            StringExt::GetRemoteLevelOrder(RemoteConfig::GetString(key, fallback)));
    };
    std::vector<LevelFunnelData> order = read();
    // none_of is true for an empty range, so an order without entries is rejected here too and
    // does not reach the branches below.
    if (std::ranges::none_of(order, IsPlayable)) {
        RemoteConfig::Reject(key, "names no level that can be played");
    } else if (gaps == Gaps::Forbidden && !std::ranges::all_of(order, IsPlayable)) {
        RemoteConfig::Reject(key, "names a level that cannot be played");
    } else {
        return order;
    }
    // Reached after a rejection alone. The order that takes over is not checked again, so a
    // default passed to this function must itself name playable levels, and for Gaps::Forbidden
    // nothing else.
    return read();
}

}  // namespace

// The keys are read independently, so one rejected value leaves the others as they were set.
RemoteValues RemoteValues::Read() {
    using Remote = RemoteConfig;
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new value goes at the same place in both. A field left out here compiles and silently keeps
    // the initializer from the header.
    return {
        .bombExplodeTime = Remote::GetFloat("bomb_explode_time", 0.8f),
        .bombEffectRadius = Remote::GetFloat("bomb_effect_radius", 3.f),
        .feverModeCoolDown = Remote::GetInt("fever_mode_cooldown", -1),
        .feverActivationCount = std::clamp(Remote::GetInt("fever_activation_count", 10),
                                           FewestFeverActivations, MostFeverActivations),
        .diamondCountNormalLevel =
            GetWithin("chibi_with_diamond_count_normal_level", 2, NoFloor, MostMoneyHolders),
        .diamondCountBonusLevel =
            GetWithin("chibi_with_diamond_count_bonus_level", 7, NoFloor, MostMoneyHolders),
        .upgradeButtonRangePrice = GetAtLeastZero("upgrade_button_range_price", 50),
        .upgradeButtonIncomePrice = GetAtLeastZero("upgrade_button_income_price", 100),
        .upgradeCountPriceIncrementValue = GetAtLeastZero("upgrade_count_price_increment_value", 60),
        .upgradeIncomePriceIncrementValue = GetAtLeastZero("upgrade_income_price_increment_value", 2),
        .upgradeRangePriceIncrementValue = GetAtLeastZero("upgrade_range_price_increment_value", 2),
        .upgradeIncomeMultiplier = GetAtLeastZero("upgrade_income_multiplier", 0.01f),
        .enemyWithDiamondStartLevel = Remote::GetInt("enemy_with_diamond_start_level", 4),
        .enemyMoneyMultiplier = GetWithin("enemy_money_multiplier", 1, 0, LargestMultiplier),
        .bossEnemyMoney = GetWithin("boss_enemy_money", 20, 0, MostBossMoney),
        .feverModeActive = Remote::GetBool("fever_mode_active", true),
        .bannerToggle = Remote::GetBool("banner_toggle", true),
        .interToggle = Remote::GetBool("inter_toggle", true),
        .interstitialTimeOut = Remote::GetInt("interstitial_timeout", 30),
        .interstitialStartingLevel = Remote::GetInt("inter_starting_level", 2),
        .loseButtonDelay = Remote::GetInt("LoseButtonDelay", 3),
        .dynamicRewardArrowMovementTime = GetWithin("dynamic_reward_panel_arrow_speed", 100, 1, Unbounded),
        .dynamicRewardMultipliers = GetNumberList("dynamic_reward_multipliers", "2-3-5-3-2",
                                                  StringExt::SplitRemoteStringToInt, RewardSlotCount),
        .offerFrequency = Remote::GetInt("offer_frequency", 3),
        .interOnGameEnd = Remote::GetBool("inter_on_game_end", false),
        .freeDiamond = Remote::GetInt("free_diamond", 10),
        .rateUsRequest = Remote::GetInt("rate_us_request", 2),
        .experienceFunnel = GetNumberList("experience_funnel", VarnUtil::EXPERIENCE_FUNNEL,
                                          StringExt::SplitRemoteStringToFloat, 1, LargestExperienceShare),
        .levelFunnelData = GetLevelOrder("level_funnel", VarnUtil::LEVEL_FUNNEL, Gaps::Allowed),
        .loopLevelFunnelData =
            GetLevelOrder("loop_level_funnel", VarnUtil::LOOP_LEVEL_FUNNEL, Gaps::Forbidden),
        .chestPanelStartLevel = Remote::GetInt("chest_start_level", 2),
        .chestPanelLevelFrequency = GetWithin("chest_level_frequency", 2, 1, Unbounded),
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
        .newUpgradeCountPrice = GetAtLeastZero("new_upgrade_count_price", 1000),
    };
}
