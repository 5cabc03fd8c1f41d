#pragma once

#include <optional>
#include <vector>

#include "framework/localisation/LocalizationBase.h"
#include "platform/scene/SceneObject.h"

class TextLanguageUpdater;

/// Picks the active language. One created by the first use knows every language asset; one that the
/// scene holds keeps the languages it was given.
class LanguageInitializer : public GameComponent {
public:
    static LanguageInitializer& Instance();

    /// Without a selection: the device's language, or else English, or else none.
    void Init(std::optional<LocalizationBase> selectedLanguage = {});
    /// Picks by the device's language, and has every text updater write its text again.
    void UpdateActiveLanguage();
    const std::optional<LocalizationBase>& ActiveLanguage() const { return activeLanguage; }

    std::vector<LocalizationBase> Languages;

private:
    void LoadLanguages();
    std::optional<LocalizationBase> Find(const std::string& language) const;

    std::optional<LocalizationBase> activeLanguage;
    std::vector<Ref<TextLanguageUpdater>> textUpdaters;  ///< Those that the last refresh found.
};
