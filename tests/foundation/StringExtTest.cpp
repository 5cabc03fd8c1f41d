/*
 * Fixes how the text helpers split, count, cut, format and match. Positions and lengths are in
 * UTF-16 units although the literals are UTF-8, which is why many inputs hold accented letters or
 * an emoji. Level orders forgive bad tokens, while number lists throw. Where a result could vary
 * with the device's locale, a ScopedLocale settles it first.
 */
#include <gmock/gmock.h>

#include "foundation/ScopedLocale.h"
#include "foundation/text/StringExt.h"
#include "foundation/text/StringFormat.h"
#include "foundation/text/StringRegex.h"
#include "foundation/text/SubstringExt.h"

using namespace Varnook;
using namespace Varnook::StringExt;
using testing::ElementsAre;

TEST(LevelOrder, AFinalGiantEndsItsChapterAndNoTokenFails) {
    using enum LevelType;
    // Seven dash-separated tokens give seven levels. An empty token or a number too large for int
    // yields 0, `G1 2` joins its digits to 12, and the letters `SB` fall back to StandardLevel.
    // The fourth value is the place in the chapter, which starts again at 1 after FinalGiant.
    const std::vector<LevelFunnelData> expected = {{StandardLevel, 1, 1, 1, 1}, {StandardLevel, 1, 0, 2, 1},
                                                   {GiantLevel, 1, 12, 3, 1},   {FinalGiant, 1, 4, 4, 1},
                                                   {BonusLevel, 2, 2, 1, 2},    {StandardLevel, 2, 0, 2, 2},
                                                   {StandardLevel, 2, 0, 3, 2}};
    EXPECT_EQ(GetLevelFunnel(GetRemoteLevelOrder("S1--G1 2-fg4-B2-SB2147483648-")), expected);
    EXPECT_EQ(expected[3].ToString(),
              "levelType: FinalGiant chapterIndex: 1 levelIndex: 4 chapterLevelIndex: 4");
}

TEST(LevelOrder, NumberListsIgnoreTheLocaleAndRefuseBadTokens) {
    const ScopedLocale german("de_DE");
    // The dash separates and is no sign here, so ` -5` reads as 5.
    EXPECT_THAT(SplitRemoteStringToInt("2- +3 -5"), ElementsAre(2, 3, 5));
    // The point is the decimal mark and the comma only groups: `2,5` is 25, although German would
    // read two and a half.
    EXPECT_THAT(SplitRemoteStringToFloat("1.7-2,5- 2e1 -.5"), ElementsAre(1.7f, 25, 20, 0.5f));
    for (const char* malformed : {"", "2-", "2--3", "2a", "++2", "inf"}) {
        EXPECT_THROW(SplitRemoteStringToInt(malformed), FormatError) << malformed;
        EXPECT_THROW(SplitRemoteStringToFloat(malformed), FormatError) << malformed;
    }
    EXPECT_THROW(SplitRemoteStringToInt("2147483648"), OverflowError);
}

TEST(StringExt, ReadsCharactersOfAnyScript) {
    EXPECT_EQ(GetNumericPart("S1a2"), 12);
    // An Arabic-Indic digit after the 1 makes the whole result 0, not 1.
    EXPECT_EQ(GetNumericPart("S1٣"), 0);
    EXPECT_EQ(GetAlphabetPart("É1-ж b"), "Éжb");
    EXPECT_EQ(GetASCIIValue("AB"), 131);
    EXPECT_EQ(GetASCIIValue("😀"), 0xD83D + 0xDE00);
    EXPECT_TRUE(IsMatch(GetUniqueID(), "^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"));
    EXPECT_NE(GetUniqueID(), GetUniqueID());
}

TEST(StringExt, RanksTakeTheirEnglishSuffix) {
    // 11, 13 and 112 take `th` despite their last digit, so the last two digits have to be looked
    // at. Zero and -1 get `th` as well.
    const std::pair<int, std::string> cases[] = {{1, "st"},   {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"},
                                                 {13, "th"},  {21, "st"}, {22, "nd"}, {23, "rd"}, {101, "st"},
                                                 {112, "th"}, {0, "th"},  {-1, "th"}};
    for (const auto& [rank, suffix] : cases) EXPECT_EQ(GetRankString(rank), suffix) << rank;
}

TEST(StringExt, ChangesAndIgnoresCase) {
    const ScopedLocale unset("en_US_POSIX");
    EXPECT_EQ(SnakeToUpperCamel("max_hit__count"), "MaxHitCount");
    EXPECT_EQ(SnakeToLowerCamel("_a_b"), "aB");
    EXPECT_EQ(SnakeToLowerCamel("_"), "");
    // A word all in capitals is kept, and the apostrophe starts no new word.
    EXPECT_EQ(ToTitleCase("the élite's HUD tEXT"), "The Élite's HUD Text");
    EXPECT_TRUE(IsLower("é1") && IsUpper("") && !IsUpper("Aé"));
    EXPECT_TRUE(CompareIgnoreWidthAndCase("a ＳＰＥＡＲ tip", "spear"));
    EXPECT_FALSE(CompareIgnoreWidthAndCase("spéar", "spear"));
    EXPECT_EQ(SafeAddExtension("a.json", ".json"), "a.json");
    EXPECT_EQ(SafeAddExtension("a.json.JSON", ".json"), "a.json.JSON.json");
}

TEST(StringExt, CutsCountUnitsAndKeepPairsWhole) {
    // Three units are `éé` and a space; the space is dropped before the suffix is added.
    EXPECT_EQ(Limit("éé éé", 3, "…"), "éé…");
    EXPECT_EQ(Limit("éé", 2, "…"), "éé");
    // Cuts fall at units 2 and 4. The first would split the emoji's pair and moves in front of it,
    // which leaves 3 units for the middle piece.
    EXPECT_THAT(SubstringAtCount("a😀bc", 2), ElementsAre("a", "😀b", "c"));
    // Start plus INT_MAX would overflow an int, so the count has to be limited to what remains.
    EXPECT_EQ(ReplaceAt("éabc", 2, INT_MAX, "X"), "éaX");
    EXPECT_THROW(ReplaceAt("a", 2, 0, ""), ArgumentOutOfRangeError);
    EXPECT_EQ(Trim("-é-aé", {"-", "é"}), "a");
    EXPECT_THROW(Trim("a", {"ab"}), FormatError);
    EXPECT_EQ(DefaultIfWhiteSpace("\t\u00A0", "none"), "none");
}

TEST(StringExt, CountsAndRemovesOccurrences) {
    EXPECT_EQ(CountString("aaaaa", "aa"), 2);
    // Of three dots, Reduce keeps the last one and LastReduce the first.
    EXPECT_EQ(Reduce("a.b.c.d", ".", 1), "abc.d");
    EXPECT_EQ(LastReduce("a.b.c.d", ".", 1), "a.bcd");
    EXPECT_EQ(RemoveNewLine("a\r\nb"), "ab");
    EXPECT_THROW(CountString("a", ""), ArgumentError);
    EXPECT_THROW(Reduce("a", "", 0), ArgumentError);
    EXPECT_THROW(Reduce("a", "a", -1), ArgumentOutOfRangeError);
    EXPECT_THROW(RemoveAtLast("a", "b"), ArgumentOutOfRangeError);
}

TEST(StringExt, FormatsAndJoins) {
    const ScopedLocale english("en_US");
    EXPECT_EQ(FormatWith("{{{1}}} {0,4}|{0,-2}|{2:N1} {3}", 7, LevelType::FinalGiant, 1234.56, true),
              "{FinalGiant}    7|7 |1,234.6 True");
    for (const char* malformed : {"{1}", "{0", "0}", "{}", "{0:Q}"})
        EXPECT_THROW(FormatWith(malformed, 1), FormatError) << malformed;

    EXPECT_EQ(ConcatWith(std::vector<Formattable>{1, "two", 3.5f}, ", "), "1, two, 3.5");
    EXPECT_EQ(ConcatWith(std::array{1.5, 2.0}, ";", "F2", Culture::Named("de_DE")), "1,50;2,00");
    EXPECT_EQ(ConcatWith(Texts(), ";"), "");
    EXPECT_THROW(ConcatWith(Texts(), ";", "F2"), InvalidOperationError);
}

TEST(StringExt, RegularExpressions) {
    const auto matches = Matches("é S1-G22", "([A-Z])(\\d+)");
    ASSERT_EQ(matches.size(), 2u);
    // Counted in units: `é` takes two bytes in UTF-8, where the index would be 6.
    EXPECT_EQ(matches[1].index, 5);
    EXPECT_THAT(matches[1].groups, ElementsAre("G22", "G", "22"));
    // Named groups count in the numbering, so `$2` is the digit; `$$` is one dollar, `$&` the
    // whole match, and a lone `$` at the end stays.
    EXPECT_EQ(ReplaceRegex("a1 b2", "(?<letter>\\w)(\\d)", "$2\\${letter}$$$&$"), "1\\a$a1$ 2\\b$b2$");
    EXPECT_THROW(IsMatch("a", "("), ArgumentError);

    const std::string literal = "1+1 = [two]\\\n{$.}";
    EXPECT_EQ(Match("so " + literal, Escape(literal)).value, literal);
    EXPECT_EQ(Unescape(Escape(literal)), literal);
}

TEST(SubstringExt, CutsWordsAndTails) {
    EXPECT_EQ(SubstringExt::After("a/b/c", "/"), "c");
    EXPECT_EQ(SubstringExt::After("abc", "/"), "");
    EXPECT_EQ(SubstringExt::GetNextWord("the sky is blue", "is"), "blue");
    EXPECT_EQ(SubstringExt::GetNextWord("the sky is blue", "blue"), "");
    // The match ends inside `sky`, so no next word is reported.
    EXPECT_EQ(SubstringExt::GetNextWord("the sky is blue", "sk"), "");
    EXPECT_THROW(SubstringExt::GetNextWord("the sky", "sea"), ArgumentOutOfRangeError);
    // Found words are appended: `So` remains in front.
    Texts words = {"So"};
    SubstringExt::GetWords("It's a dog, really.", words);
    EXPECT_THAT(words, ElementsAre("So", "It", "s", "a", "dog", "really"));
}
