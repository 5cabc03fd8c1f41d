/*
 * Reads one language's interface texts from its asset. A single table pairs each key with a
 * pointer to the member that holds its text, and FromJson walks that table, so no text is read by
 * code of its own.
 */
#include "framework/localisation/LocalizationBase.h"

#include <array>

#include "platform/storage/JsonNode.h"

namespace {

// Lets the compiler check that the member exists and is a string; it cannot check that the key
// matches the member's name.
constexpr LocalizationBase::TextField Field(const char* key, std::string LocalizationBase::*field) {
    return {key, field};
}

// A new text needs both a member in the struct and a line here. Without the line the member stays
// empty and no error is raised. The array's size follows from the entries.
constexpr std::array TextFieldList = {
    Field("TOAST_MESSAGE_AD", &LocalizationBase::TOAST_MESSAGE_AD),
    Field("HIGH_SCORE", &LocalizationBase::HIGH_SCORE),
    Field("CLAIM", &LocalizationBase::CLAIM),
    Field("FAIL", &LocalizationBase::FAIL),
    Field("YOU_NEED_MORE_DIAMOND", &LocalizationBase::YOU_NEED_MORE_DIAMOND),
    Field("SWIPE_TO_PLAY", &LocalizationBase::SWIPE_TO_PLAY),
    Field("LVL_TEXT", &LocalizationBase::LVL_TEXT),
    Field("RATE", &LocalizationBase::RATE),
    Field("SOUND", &LocalizationBase::SOUND),
    Field("VIBRATION", &LocalizationBase::VIBRATION),
    Field("RESTART", &LocalizationBase::RESTART),
    Field("EXIT", &LocalizationBase::EXIT),
    Field("RESUME", &LocalizationBase::RESUME),
    Field("GET", &LocalizationBase::GET),
    Field("SHOP", &LocalizationBase::SHOP),
    Field("TAP_AND_HOLD", &LocalizationBase::TAP_AND_HOLD),
    Field("GET_FREE_TEXT", &LocalizationBase::GET_FREE_TEXT),
    Field("UNLOCK_RANDOM_TEXT", &LocalizationBase::UNLOCK_RANDOM_TEXT),
    Field("SUCCESS_TEXT", &LocalizationBase::SUCCESS_TEXT),
    Field("YOU_FAILED_TEXT", &LocalizationBase::YOU_FAILED_TEXT),
    Field("RETRY_TEXT", &LocalizationBase::RETRY_TEXT),
    Field("SECOND_CHANCE_TEXT", &LocalizationBase::SECOND_CHANCE_TEXT),
    Field("OPEN_ALL_TEXT", &LocalizationBase::OPEN_ALL_TEXT),
    Field("CONTINUE_TEXT", &LocalizationBase::CONTINUE_TEXT),
    Field("ON_TEXT", &LocalizationBase::ON_TEXT),
    Field("OFF_TEXT", &LocalizationBase::OFF_TEXT),
    Field("SHOWROOM_CLAIM_TEXT", &LocalizationBase::SHOWROOM_CLAIM_TEXT),
    Field("MUSIC_TEXT", &LocalizationBase::MUSIC_TEXT),
};

}  // namespace

// The span stays valid for the whole run, because the table has static storage.
std::span<const LocalizationBase::TextField> LocalizationBase::TextFields() {
    return TextFieldList;
}

// A text that the asset leaves out is empty.
LocalizationBase LocalizationBase::FromJson(const JsonNode& asset) {
    // The language code is read without a fallback, unlike the texts, since the language is looked
    // up by it.
    LocalizationBase localization{.language = asset["language"].String()};
    const JsonNode texts = asset["texts"];
    // For the key "CLAIM", `field` points to the CLAIM member, so this assigns texts["CLAIM"] to
    // localization.CLAIM.
    for (const auto& [key, field] : TextFields()) localization.*field = texts[key].String("");
    return localization;
}
