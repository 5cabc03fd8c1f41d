#pragma once

/// The one way to the player's stored progress, switches and flags. It holds nothing itself.
class PrefManager {
public:
    static constexpr float FullBaseHealth = 100;

    PrefManager() = delete;

    /// The current wave's number over the whole game. Never below 1, read or stored.
    static int GetLevel();
    static void SetLevel(int value);
    static void IncrementLevel();
    static void DecrementLevel();
    static void ResetLevel();

    /// Folds in the balance of an older save first.
    static float GetMoney();
    static void SetMoney(float value);
    /// Stops at 0, and raises `OnMoneyChanged`.
    static void ChangeMoney(float value);

    // Carried from wave to wave within a chapter. A change stops at 0. A stored value that play could not
    // have left gives the default instead, with one message.
    static float GetExperience();
    static void SetExperience(float value);
    static void ChangeExperience(float value);
    static float GetBaseHealth();
    static void SetBaseHealth(float value);
    static void ChangeBaseHealth(float value);

    // Any number but 0 means on.
    static int GetSound();
    static void SetSound(int value);
    static int GetMusic();
    static void SetMusic(int value);
    static int GetVibration();
    static void SetVibration(int value);

    /// The starting money is still to be granted.
    static bool AddFirstMoney();
    static void DeActivateAddFirstMoney();
    static int GetOfferIndex();
    static void IncrementOfferIndex();
    static bool CanOffer();
    static void SetCanOffer(bool canOffer);
    /// Interstitials are on whatever the remote switch says.
    static bool GetInterActivated();
    static void SetInterActivated(bool value);
    static bool IsByPass();
    static void SetByPass(bool byPass);
    /// A chest may be placed in this wave.
    static bool CanActivateChest();
    static void SetCanActivateChest(bool value);
};
