/*
 * Gives one spelling to the strings that code, stored data and assets must agree on, so that a key
 * or name is written in one place. Being `inline constexpr`, each constant is a single object
 * however many files include it. The values matter more than the identifiers: an identifier can be
 * renamed freely, but a changed value no longer matches what was saved or named under the old one.
 */
#pragma once

/// The names and texts that the whole game shares.
namespace VarnUtil {

// Keys of the stored preferences.
inline constexpr char PKEY_BYPASS[] = "Bypass";
// The same text as `LEVEL` below, but kept apart: this one finds a stored value, so the two cannot
// be merged or changed together without thought for saves.
inline constexpr char PKEY_LEVEL[] = "Level";
// The text differs from the identifier, and the text is what counts for money already stored.
inline constexpr char PKEY_MONEY[] = "Money_Float";
inline constexpr char PKEY_DIAMOND[] = "Diamond";
inline constexpr char PKEY_EXPERIENCE[] = "Experience";
inline constexpr char PKEY_CHAPTER[] = "Chapter";
inline constexpr char PKEY_CHAPTER_LEVEL[] = "ChapterLevel";
inline constexpr char PKEY_BASE_HEALTH[] = "BaseHealth";
inline constexpr char PKEY_ADD_FIRST_MONEY[] = "AddFirstMoney";
inline constexpr char PKEY_VIBRATION[] = "Vibration";
inline constexpr char PKEY_OFFER_INDEX[] = "OfferIndex";
inline constexpr char PKEY_CAN_OFFER[] = "CanOffer";
inline constexpr char PKEY_SOUND[] = "Sound";
inline constexpr char PKEY_MUSIC[] = "Music";
// A preference key like those above, though without the `PKEY_` prefix; so is the next.
inline constexpr char CAN_ACTIVATE_CHEST[] = "CanActivateChest";
inline constexpr char INTER_ACTIVATED[] = "InterActivated";

// Names.
inline constexpr char VARNOOK_GAMES[] = "Varnook";
inline constexpr char LEVEL[] = "Level";
inline constexpr char LEVELS[] = "Levels";
// `GameManager::RestartLevel` loads the scene by this name.
inline constexpr char MAIN_SCENE[] = "Main";
inline constexpr char PLAYER_POINT[] = "PlayerPoint";
inline constexpr char SAVED_JSONS[] = "SavedJson";
// Includes the dot, so it is appended to a bare file name.
inline constexpr char EXT_JSON[] = ".json";
inline constexpr char EDITOR[] = "Editor";
inline constexpr char DEFAULT[] = "Default";
inline constexpr char FEVER_MODE_TWEEN[] = "FeverModeTweenID";
inline constexpr char X_TEXT[] = "x";
inline constexpr char CLAIM[] = "CLAIM";

// Texts.
inline constexpr char TOAST_MESSAGE_AD[] = "Ad is not ready!";
inline constexpr char TOAST_MESSAGE_AD_FAIL[] = "Ad is not completed!";
inline constexpr char UI_OFF_TEXT[] = "Off";
inline constexpr char UI_ON_TEXT[] = "On";

// Animation parameters.
inline constexpr char ANIM_RUN[] = "Run";
inline constexpr char ANIM_IDLE[] = "Idle";
inline constexpr char ANIM_MODE[] = "AnimMode";

// Tags.
inline constexpr char TAG_UNTAGGED[] = "Untagged";
inline constexpr char TAG_PLAYER[] = "Player";
inline constexpr char TAG_FINISH[] = "Finish";
inline constexpr char TAG_RESPAWN[] = "Respawn";
inline constexpr char TAG_EDITOR_ONLY[] = "EditorOnly";
inline constexpr char TAG_MAIN_CAMERA[] = "MainCamera";
inline constexpr char TAG_GAME_CONTROLLER[] = "GameController";

// Layers.
inline constexpr char LAYER_DEFAULT[] = "Default";
inline constexpr char LAYER_TRANSPARENT_FX[] = "TransparentFX";
inline constexpr char LAYER_IGNORE_RAYCAST[] = "Ignore Raycast";
inline constexpr char LAYER_WATER[] = "Water";
inline constexpr char LAYER_UI[] = "UI";

// Material properties.
inline constexpr char PROP_EMISSION_COLOR[] = "_EmissionColor";
inline constexpr char PROP_EMISSION_TEXTURE[] = "_EmissionMap";
inline constexpr char PROP_MAIN_TEXTURE[] = "_MainTex";
inline constexpr char PROP_COLOR[] = "_Color";
// The same property as `PROP_MAIN_TEXTURE`: a texture set through one replaces that set through
// the other.
inline constexpr char PROP_ALBEDO[] = "_MainTex";
inline constexpr char PROP_SMOOTHNESS[] = "_Glossiness";
inline constexpr char PROP_METALLIC[] = "_Metallic";
inline constexpr char PROP_ALPHA_CUTOFF[] = "_Cutoff";

// Built-in defaults of remote values.
inline constexpr char LEVEL_FUNNEL[] =
    "S1-S2-S3-S4-G1-S5-S6-S7-S8-G2-S9-S10-S11-S12-FG3-"
    "S13-S14-S15-S16-G4-S17-S18-S19-S20-G5-S21-S22-S23-S24-FG6-"
    "S25-S26-S27-S28-G7-S29-S30-S31-S32-G8-S33-S34-S35-S36-FG9";
// Differs from `LEVEL_FUNNEL` only in its first four entries, S37 to S40 in place of S1 to S4. The
// pieces join into one string of 45 entries, so each line but the last must end with its dash.
inline constexpr char LOOP_LEVEL_FUNNEL[] =
    "S37-S38-S39-S40-G1-S5-S6-S7-S8-G2-S9-S10-S11-S12-FG3-"
    "S13-S14-S15-S16-G4-S17-S18-S19-S20-G5-S21-S22-S23-S24-FG6-"
    "S25-S26-S27-S28-G7-S29-S30-S31-S32-G8-S33-S34-S35-S36-FG9";
inline constexpr char EXPERIENCE_FUNNEL[] = "1.7-1.9-2.2-1.6-2.7-2.3-2.1-2.1-2.9-2.4-2.3-2-2.15-2.2";

}  // namespace VarnUtil
