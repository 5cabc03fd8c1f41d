/*
 * Holds the known languages, chooses the active one and refreshes the texts on screen. The shared
 * instance loads the language assets when first use creates it; Init then searches that list, so
 * the list must be filled before a language is picked.
 */
#include "framework/localisation/LanguageInitializer.h"

#include "framework/localisation/TextLanguageUpdater.h"
#include "framework/scene/CreateOnFirstUse.h"
#include "platform/services/Device.h"
#include "platform/storage/Assets.h"

namespace {

constexpr char English[] = "en";

}  // namespace

LanguageInitializer& LanguageInitializer::Instance() {
    static Ref<LanguageInitializer> instance;
    return CreateOnFirstUse(instance, &LanguageInitializer::LoadLanguages);
}

void LanguageInitializer::Init(std::optional<LocalizationBase> selectedLanguage) {
    activeLanguage = std::move(selectedLanguage);
    // Each fallback runs only if the step before found nothing. With no English entry either, the
    // active language stays empty, so readers must check it.
    if (!activeLanguage) activeLanguage = Find(Device::SystemLanguage());
    if (!activeLanguage) activeLanguage = Find(English);
}

void LanguageInitializer::UpdateActiveLanguage() {
    Init();
    textUpdaters = Scene::FindAll<TextLanguageUpdater>();
    for (const auto& updater : textUpdaters) updater->UpdateText();
}

void LanguageInitializer::LoadLanguages() {
    for (const std::string& name : Assets::List("Languages"))
        Languages.push_back(LocalizationBase::FromJson(Assets::Load("Languages/" + name)));
}

std::optional<LocalizationBase> LanguageInitializer::Find(const std::string& language) const {
    const auto found = std::ranges::find(Languages, language, &LocalizationBase::language);
    if (found == Languages.end()) return std::nullopt;
    // Returns a copy, so the active language stays valid if the list grows or changes.
    return *found;
}
