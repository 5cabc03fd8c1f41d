#pragma once

#include <span>
#include <string>
#include <utility>

class JsonNode;

/// The interface texts of one language: an asset of the folder "Languages", whose "texts" are keyed by the
/// names of the fields below. Nothing shows them yet.
struct LocalizationBase {
    using TextField = std::pair<const char*, std::string LocalizationBase::*>;

    static LocalizationBase FromJson(const JsonNode& asset);
    /// Every text field, with its key in the asset.
    static std::span<const TextField> TextFields();

    const std::string& Language() const { return language; }

    std::string language;  ///< A code as `Device::SystemLanguage` gives it.
    std::string TOAST_MESSAGE_AD;
    std::string HIGH_SCORE;
    std::string CLAIM;
    std::string FAIL;
    std::string YOU_NEED_MORE_DIAMOND;
    std::string SWIPE_TO_PLAY;
    std::string LVL_TEXT;
    std::string RATE;
    std::string SOUND;
    std::string VIBRATION;
    std::string RESTART;
    std::string EXIT;
    std::string RESUME;
    std::string GET;
    std::string SHOP;
    std::string TAP_AND_HOLD;
    std::string GET_FREE_TEXT;
    std::string UNLOCK_RANDOM_TEXT;
    std::string SUCCESS_TEXT;
    std::string YOU_FAILED_TEXT;
    std::string RETRY_TEXT;
    std::string SECOND_CHANCE_TEXT;
    std::string OPEN_ALL_TEXT;
    std::string CONTINUE_TEXT;
    std::string ON_TEXT;
    std::string OFF_TEXT;
    std::string SHOWROOM_CLAIM_TEXT;
    std::string MUSIC_TEXT;
};
