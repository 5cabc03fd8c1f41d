/*
 * Splits dash-separated configuration texts into level orders and lists of numbers. For levels,
 * `GetRemoteLevelOrder` makes the tokens and `GetLevelFunnel` turns them into entries, counting
 * chapters and places as it goes. The number readers split and convert in one step.
 */
#include "foundation/levels/RemoteParsers.h"

#include "foundation/text/NumberReader.h"
#include "foundation/text/StringExt.h"

namespace Varnook::StringExt {
namespace {

constexpr char Separator = '-';

LevelType TypeOfToken(std::string_view token) {
    // Upper-casing makes "fg3" and "FG3" the same type.
    const std::string code = ToUpper(GetAlphabetPart(token));
    if (code == "B") return LevelType::BonusLevel;
    if (code == "G") return LevelType::GiantLevel;
    if (code == "FG") return LevelType::FinalGiant;
    return LevelType::StandardLevel;
}

}  // namespace

std::vector<std::string> GetRemoteLevelOrder(std::string_view remoteLevelKey) {
    return Split(remoteLevelKey, Separator);
}

std::vector<LevelFunnelData> GetLevelFunnel(const std::vector<std::string>& levelOrder) {
    std::vector<LevelFunnelData> funnel;
    int chapter = 1;
    int placeInChapter = 1;
    for (const std::string& token : levelOrder) {
        funnel.push_back({.levelType = TypeOfToken(token),
                          .chapterIndex = chapter,
                          .levelIndex = GetNumericPart(token),
                          .chapterLevelIndex = placeInChapter++,
                          .defaultChapterIndex = chapter});
        // The check follows the push, so a final giant still belongs to the chapter it closes.
        // "S1-FG3-S4" gives chapter 1 places 1 and 2, then chapter 2 place 1.
        if (funnel.back().levelType == LevelType::FinalGiant) {
            ++chapter;
            placeInChapter = 1;
        }
    }
    return funnel;
}

std::vector<int> SplitRemoteStringToInt(std::string_view remoteString) {
    std::vector<int> numbers;
    // A token that cannot be read throws, and the numbers already collected are lost with it.
    for (const std::string& token : Split(remoteString, Separator))
        numbers.push_back(NumberReader::ReadInteger<int>(token));
    return numbers;
}

std::vector<float> SplitRemoteStringToFloat(std::string_view remoteString) {
    std::vector<float> numbers;
    for (const std::string& token : Split(remoteString, Separator))
        numbers.push_back(NumberReader::ReadReal<float>(token, Culture::Invariant()));
    return numbers;
}

}  // namespace Varnook::StringExt
