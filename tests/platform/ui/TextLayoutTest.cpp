/*
 * Checks markup parsing and line layout without a font. Parsing is judged by each letter's code
 * and style, layout by pen positions and sizes. The layout helper measures each letter as 1, which
 * the format's size then scales.
 */
#include <gtest/gtest.h>

#include "platform/ui/text/TextLayout.h"

namespace {

std::u32string Shown(std::string_view text) {
    std::u32string shown;
    for (const StyledLetter& letter : ParseMarkup(text, 10)) shown += letter.code;
    return shown;
}

std::vector<PlacedLetter> LayOut(std::string_view text, const TextFormat& format, Vec2 area) {
    return LayOutText(text, format, area, [](const StyledLetter&, char32_t) { return 1.f; });
}

TEST(MarkupTest, TagsNestAndClose) {
    const auto letters =
        ParseMarkup("<color=#0d76FF>a<size=80><b><color=red>b</color>c</b></size></color><i>d", 10);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[0].color, Color::Hex(0x0D76FF));
    EXPECT_EQ(letters[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(letters[2].color, letters[0].color);
    EXPECT_TRUE(letters[2].bold && letters[2].size == 80);
    EXPECT_TRUE(letters[3].italic && !letters[3].bold && !letters[3].color && letters[3].size == 10);
}

TEST(MarkupTest, WhatIsNotMarkupStaysAsText) {
    for (const std::string_view text : {"<", "a<b", "<>", "</b>", "<u>", "<color=>", "<color=#12>", "<size=>",
                                        "<size=-4>", "<size=nan>", "<size=1e9>", "<size=4x>"}) {
        // The samples are plain ASCII, so equal lengths mean that no character was taken as a tag.
        EXPECT_EQ(Shown(text).size(), text.size()) << text;
    }
    // The first two bytes form one letter; the stray byte and the cut-off sequence each become one
    // replacement mark.
    EXPECT_TRUE(Shown("\xC5\x9F\xFF\xE2\x82") == U"\u015F\uFFFD\uFFFD");
}

TEST(TextLayoutTest, WrapsAtSpacesAndAlignsEachLine) {
    // At size 10, "aa bb" needs 50 of the 45 units, so the lines are "aa" and "bb c" (40). Spaces
    // place no letter, hence five.
    const auto letters =
        LayOut("aa bb c", {.fontSize = 10, .alignment = TextAnchor::LowerRight, .wrap = true}, {45, 100});
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_GT(letters[1].pen.y, letters[2].pen.y);
    EXPECT_NEAR(letters[2].pen.y, 0, 1e-3f);
    EXPECT_NEAR(letters[4].pen.y, 0, 1e-3f);
    EXPECT_NEAR(letters[1].pen.x, letters[4].pen.x, 1e-3f);
}

TEST(TextLayoutTest, ShrinksOnlyWhenAskedAndNeeded) {
    EXPECT_EQ(LayOut("abcd", {.fontSize = 10}, {50, 50}).back().style.size, 10);
    EXPECT_EQ(LayOut("abcd", {.fontSize = 10, .shrinkToFit = false}, {20, 50}).back().style.size, 10);

    const auto shrunk = LayOut("abcd", {.fontSize = 10}, {20, 50});
    EXPECT_GE(shrunk.front().pen.x, 0);
    // Four letters in 20 units leave at most 5 for each.
    EXPECT_LE(shrunk.back().pen.x + shrunk.back().style.size, 20);
    EXPECT_GT(shrunk.back().style.size, 4);
}

}  // namespace
