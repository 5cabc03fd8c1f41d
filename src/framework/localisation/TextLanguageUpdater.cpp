/*
 * Writes a text into the component's targets, splitting it at a semicolon. Text given to
 * SetNewTextContent lasts only until UpdateText next runs: on enabling, on the first frame or at a
 * language refresh.
 */
#include "framework/localisation/TextLanguageUpdater.h"

#include "foundation/text/StringExt.h"
#include "framework/game/VarnUtil.h"
#include "framework/localisation/LanguageInitializer.h"
#include "platform/ui/Text.h"

namespace {

constexpr float CloseLineSpacing = 0.85f;
constexpr float LargestAutomaticSize = 55;

}  // namespace

void TextLanguageUpdater::OnEnable() {
    // Called only so that the language list exists by now; the result is not needed.
    LanguageInitializer::Instance();
    UpdateText();
}

void TextLanguageUpdater::UpdateText() {
    Write(textName == TextName::Default ? VarnUtil::DEFAULT : "");
}

void TextLanguageUpdater::SetNewTextContent(const std::string& str) {
    Write(str);
    for (const auto& target : Targets()) target->format.lineSpacing = CloseLineSpacing;
    for (const auto& text : texts) {
        if (text->format.shrinkToFit) text->format.fontSize = LargestAutomaticSize;
    }
}

void TextLanguageUpdater::Write(const std::string& content) {
    const auto pieces = Varnook::StringExt::Split(content, ';');
    // "A;B;C" becomes A above B, while a text without a semicolon is written unchanged.
    for (const auto& target : Targets())
        target->text = pieces.size() > 1 ? pieces[0] + '\n' + pieces[1] : content;
}
