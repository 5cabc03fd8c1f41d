#include "framework/saves/PrefManager.h"

#include <limits>

#include "framework/game/VarnUtil.h"
#include "framework/hub/ActionManager.h"
#include "platform/storage/Preferences.h"

using namespace VarnUtil;

namespace {

constexpr char LegacyMoneyKey[] = "Money";
constexpr int FirstLevel = 1;
constexpr int On = 1;

bool GetFlag(const char* key, bool fallback) {
    return Preferences::GetInt(key, fallback) == 1;
}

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
    SetLevel(GetLevel() - 1);
}

void PrefManager::ResetLevel() {
    SetLevel(FirstLevel);
}

float PrefManager::GetMoney() {
    if (Preferences::HasKey(LegacyMoneyKey)) {
        SetMoney(Preferences::GetFloat(PKEY_MONEY) + static_cast<float>(Preferences::GetInt(LegacyMoneyKey)));
        Preferences::DeleteKey(LegacyMoneyKey);
    }
    return std::max(Preferences::GetFloat(PKEY_MONEY), 0.f);
}

void PrefManager::SetMoney(float value) {
    Preferences::SetFloat(PKEY_MONEY, value);
}

void PrefManager::ChangeMoney(float value) {
    SetMoney(std::max(GetMoney() + value, 0.f));
    ActionManager::OnMoneyChanged.Raise();
}

float PrefManager::GetExperience() {
    return Preferences::GetFloat(PKEY_EXPERIENCE);
}

void PrefManager::SetExperience(float value) {
    Preferences::SetFloat(PKEY_EXPERIENCE, value);
}

void PrefManager::ChangeExperience(float value) {
    SetExperience(std::max(GetExperience() + value, 0.f));
}

float PrefManager::GetBaseHealth() {
    return Preferences::GetFloat(PKEY_BASE_HEALTH, FullBaseHealth);
}

void PrefManager::SetBaseHealth(float value) {
    Preferences::SetFloat(PKEY_BASE_HEALTH, value);
}

void PrefManager::ChangeBaseHealth(float value) {
    SetBaseHealth(std::max(GetBaseHealth() + value, 0.f));
}

int PrefManager::GetSound() {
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
