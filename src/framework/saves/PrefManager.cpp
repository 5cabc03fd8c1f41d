/*
 * Reads and writes the player's progress in Preferences, one key for each value, and keeps no
 * copy, so each getter sees the latest stored number. Limits are applied on reading as well,
 * because the store may hold numbers that play did not put there. The Change and Increment methods
 * read through the getters and so start from a corrected value.
 */
#include "framework/saves/PrefManager.h"

#include <limits>

#include <fmt/core.h>

#include "framework/game/VarnUtil.h"
#include "framework/hub/ActionManager.h"
#include "framework/remote/RemoteValues.h"
#include "platform/storage/Preferences.h"

using namespace VarnUtil;

namespace {

// The whole-number balance of an older save. GetMoney moves it to PKEY_MONEY and deletes it.
constexpr char LegacyMoneyKey[] = "Money";
constexpr int FirstLevel = 1;
constexpr int On = 1;

// Just 1 counts as true, so a stored 2 reads as false. The fallback converts to 1 or 0 and passes
// through the same test.
bool GetFlag(const char* key, bool fallback) {
    return Preferences::GetInt(key, fallback) == 1;
}

/// The stored number, unless it lies outside `least` to `most`, where play never leaves it: then the default,
/// once said.
float StoredWithin(const char* key, float fallback, float least, float most) {
    const float stored = Preferences::GetFloat(key, fallback);
    // Both limits are allowed. A stored value that is not a number fails these comparisons and so
    // gets the default too.
    if (stored >= least && stored <= most) return stored;
    Preferences::Reject(key, fmt::format("is not from {} to {}", least, most));
    return fallback;
}

// Stays at the largest int, since going past it would be undefined behaviour for a signed number.
int Successor(int number) {
    return number < std::numeric_limits<int>::max() ? number + 1 : number;
}

}  // namespace

int PrefManager::GetLevel() {
    return std::max(Preferences::GetInt(PKEY_LEVEL, FirstLevel), FirstLevel);
}

void PrefManager::SetLevel(int value) {
    Preferences::SetInt(PKEY_LEVEL, std::max(value, FirstLevel));
}

void PrefManager::IncrementLevel() {
    SetLevel(Successor(GetLevel()));
}

void PrefManager::DecrementLevel() {
    // Needs no check of its own: GetLevel gives at least 1, and SetLevel raises the 0 that follows
    // from level 1 back to 1.
    SetLevel(GetLevel() - 1);
}

void PrefManager::ResetLevel() {
    SetLevel(FirstLevel);
}

// The first read of an older save also writes: 12.5 under the current key and 30 under the old one
// become 42.5.
float PrefManager::GetMoney() {
    if (Preferences::HasKey(LegacyMoneyKey)) {
        SetMoney(Preferences::GetFloat(PKEY_MONEY) + static_cast<float>(Preferences::GetInt(LegacyMoneyKey)));
        // Without this the old balance would be added again at each read.
        Preferences::DeleteKey(LegacyMoneyKey);
    }
    return std::max(Preferences::GetFloat(PKEY_MONEY), 0.f);
}

void PrefManager::SetMoney(float value) {
    Preferences::SetFloat(PKEY_MONEY, value);
}

void PrefManager::ChangeMoney(float value) {
    // GetMoney folds in an old balance before the change is applied. Spending 50 out of 30 leaves
    // 0.
    SetMoney(std::max(GetMoney() + value, 0.f));
    // Raised once the new balance is stored, so a listener that calls GetMoney sees it. SetMoney
    // alone raises nothing.
    ActionManager::OnMoneyChanged.Raise();
}

float PrefManager::GetExperience() {
    // The bar's surplus is bounded as a wave's share is: a larger one would give a level-up for every orb
    // for long, and one below 0 none for the rest of the chapter.
    return StoredWithin(PKEY_EXPERIENCE, 0, 0, RemoteValues::LargestExperienceShare);
}

void PrefManager::SetExperience(float value) {
    Preferences::SetFloat(PKEY_EXPERIENCE, value);
}

void PrefManager::ChangeExperience(float value) {
    // Adds to the checked value: with -5 stored, a gain of 0.25 starts from the default 0 and
    // stores 0.25.
    SetExperience(std::max(GetExperience() + value, 0.f));
}

float PrefManager::GetBaseHealth() {
    // More would make the base stand through the chapter, and less than nothing fall at the first strike.
    return StoredWithin(PKEY_BASE_HEALTH, FullBaseHealth, 0, FullBaseHealth);
}

void PrefManager::SetBaseHealth(float value) {
    Preferences::SetFloat(PKEY_BASE_HEALTH, value);
}

void PrefManager::ChangeBaseHealth(float value) {
    // Damage comes as a negative value: 100 changed by -30 leaves 70, and 20 changed by -30 leaves
    // 0.
    SetBaseHealth(std::max(GetBaseHealth() + value, 0.f));
}

int PrefManager::GetSound() {
    // A player who has not touched the switch has it on. The number is returned as stored.
    return Preferences::GetInt(PKEY_SOUND, On);
}

void PrefManager::SetSound(int value) {
    Preferences::SetInt(PKEY_SOUND, value);
}

int PrefManager::GetMusic() {
    return Preferences::GetInt(PKEY_MUSIC, On);
}

void PrefManager::SetMusic(int value) {
    Preferences::SetInt(PKEY_MUSIC, value);
}

int PrefManager::GetVibration() {
    return Preferences::GetInt(PKEY_VIBRATION, On);
}

void PrefManager::SetVibration(int value) {
    Preferences::SetInt(PKEY_VIBRATION, value);
}

bool PrefManager::AddFirstMoney() {
    // True while nothing is stored, so a new player qualifies until DeActivateAddFirstMoney writes
    // 0.
    return GetFlag(PKEY_ADD_FIRST_MONEY, true);
}

void PrefManager::DeActivateAddFirstMoney() {
    Preferences::SetInt(PKEY_ADD_FIRST_MONEY, 0);
}

int PrefManager::GetOfferIndex() {
    return Preferences::GetInt(PKEY_OFFER_INDEX);
}

void PrefManager::IncrementOfferIndex() {
    Preferences::SetInt(PKEY_OFFER_INDEX, Successor(GetOfferIndex()));
}

bool PrefManager::CanOffer() {
    return GetFlag(PKEY_CAN_OFFER, true);
}

void PrefManager::SetCanOffer(bool canOffer) {
    // The bool is stored as 1 or 0, the form that GetFlag tests for. The other flag setters do the
    // same.
    Preferences::SetInt(PKEY_CAN_OFFER, canOffer);
}

bool PrefManager::GetInterActivated() {
    return GetFlag(INTER_ACTIVATED, false);
}

void PrefManager::SetInterActivated(bool value) {
    Preferences::SetInt(INTER_ACTIVATED, value);
}

bool PrefManager::IsByPass() {
    return GetFlag(PKEY_BYPASS, false);
}

void PrefManager::SetByPass(bool byPass) {
    Preferences::SetInt(PKEY_BYPASS, byPass);
}

bool PrefManager::CanActivateChest() {
    return GetFlag(CAN_ACTIVATE_CHEST, true);
}

void PrefManager::SetCanActivateChest(bool value) {
    Preferences::SetInt(CAN_ACTIVATE_CHEST, value);
}
