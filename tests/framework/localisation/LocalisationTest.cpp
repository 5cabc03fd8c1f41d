/*
 * Checks how the active language is chosen from the device's language and how an updater spreads
 * one string over its text components.
 */
#include "framework/localisation/LanguageInitializer.h"
#include "framework/localisation/TextLanguageUpdater.h"
#include "platform/services/Device.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using LocalisationTest = EngineTest;

TEST_F(LocalisationTest, TheDevicesLanguageComesBeforeEnglish) {
    LanguageInitializer& languages = LanguageInitializer::Instance();
    // No entry is listed for this code yet, so the choice must fall back to English.
    Device::SetSystemLanguage("xx");
    languages.Init();
    const LocalizationBase& english = languages.ActiveLanguage().value();
    EXPECT_EQ(english.RETRY_TEXT, "RETRY");
    for (const auto& [key, field] : LocalizationBase::TextFields())
        EXPECT_FALSE((english.*field).empty()) << key;

    // An entry with nothing but its code is enough to be chosen once Init runs again.
    languages.Languages.push_back({.language = "xx"});
    languages.Init();
    EXPECT_EQ(languages.ActiveLanguage().value().Language(), "xx");

    languages.Languages.clear();
    languages.Init();
    EXPECT_FALSE(languages.ActiveLanguage());
}

TEST_F(LocalisationTest, AnUpdaterWritesTwoLinesAndPrefersInterfaceTexts) {
    auto& updater = SceneObject::Create("Updater").AddComponent<TextLanguageUpdater>();
    auto& label = SceneObject::Create("Label").AddComponent<Text>();
    auto& sign = SceneObject::Create("Sign").AddComponent<Text>();
    updater.textMeshes = {sign};
    LanguageInitializer::Instance().UpdateActiveLanguage();

    updater.texts = {label};
    // The third part is dropped, and the sign keeps its default text because the updater has
    // interface texts to write to.
    updater.SetNewTextContent("one;two;three");
    EXPECT_EQ(label.text, "one\ntwo");
    EXPECT_EQ(label.format.lineSpacing, 0.85f);
    EXPECT_EQ(sign.text, "Default");
}

}  // namespace
