/*
 * Checks that texts become integers, reals, decimals, characters, booleans and dates, and that a
 * malformed text is told apart from one out of range. The throwing, OrDefault, OrNull and Is forms
 * are held to the same rules. Reals, decimals and dates depend on the current locale, so their
 * tests set one first.
 */
#include <gtest/gtest.h>

#include "foundation/ScopedLocale.h"
#include "foundation/text/StringParseExt.h"

using namespace Varnook;
using namespace Varnook::StringParseExt;

TEST(StringParseExt, IntegersReachBothEndsOfTheirRangeAndNoFurther) {
    EXPECT_EQ(ToSByte(" -128 "), -128);
    // The magnitude, 2^63, does not fit in a signed 64-bit value, so parsing it as positive and
    // negating afterwards would overflow.
    EXPECT_EQ(ToLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ToULong("+18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(ToUInt("-0"), 0u);
    EXPECT_THROW(ToSByte("128"), OverflowError);
    // Well formed but out of range, hence an overflow, unlike `12a` below.
    EXPECT_THROW(ToByte("-1"), OverflowError);
    EXPECT_THROW(ToULong("18446744073709551616"), OverflowError);
    EXPECT_THROW(ToInt("12a"), FormatError);
    EXPECT_EQ(ToIntOrDefault("12a", 5), 5);
    EXPECT_FALSE(IsShort("32768") || IsInt("1,000") || IsInt("-") || ToUShortOrNull(""));
}

TEST(StringParseExt, RealsUseTheLocalesSeparators) {
    const ScopedLocale german("de_DE");
    // The point groups and the comma is the decimal mark: -1234.5 × 10^-1 is -123.45.
    EXPECT_EQ(ToDouble("-1.234,5e-1"), -123.45);
    EXPECT_EQ(ToFloat("1e-60"), 0);
    EXPECT_THROW(ToFloat("1e60"), OverflowError);
    EXPECT_FALSE(IsDouble("1,2,3") || IsDouble("+-1") || IsDouble(","));
    EXPECT_EQ(ToDecimal("-1.000,50").ToString(), "-1000.50");
}

TEST(StringParseExt, DecimalsAreExactTo96Bits) {
    const ScopedLocale english("en_US");
    // The digits before the point are 2^96 - 1, the largest value. No room is left for .4, which
    // is rounded off, while the next integer overflows.
    EXPECT_EQ(ToDecimal("79228162514264337593543950335.4").ToString(), "79228162514264337593543950335");
    // Half a unit in the last place kept rounds up; rounding to even would give 0.
    EXPECT_EQ(ToDecimal(".00000000000000000000000000005").ToString(), "0.0000000000000000000000000001");
    EXPECT_EQ(ToDecimal("1.50"), ToDecimal("1.5"));
    EXPECT_NE(ToDecimal("100"), ToDecimal("1"));
    EXPECT_THROW(ToDecimal("79228162514264337593543950336"), OverflowError);
    EXPECT_FALSE(IsDecimal("1e3"));
}

TEST(StringParseExt, CharactersAndBooleans) {
    EXPECT_EQ(ToChar("€"), u'€');
    // One UTF-16 unit is the limit, and the emoji needs two.
    EXPECT_FALSE(IsChar("ab") || IsChar("😀") || IsChar(""));
    EXPECT_TRUE(ToBoolean(" TRUE "));
    // An optional that holds false equals false; an empty one would not.
    EXPECT_EQ(ToBooleanOrNull("fAlse"), false);
    EXPECT_FALSE(IsBoolean("1"));
}

TEST(StringParseExt, DatesMustExist) {
    using namespace std::chrono;
    const ScopedLocale english("en_US");
    const local_days leapDay(2024y / February / 29);
    EXPECT_EQ(ToDateTime("2024-02-29T13:05:09.250").time, leapDay + 13h + 5min + 9250ms);
    EXPECT_EQ(ToDateTime("2/29/2024 1:05 PM").time, leapDay + 13h + 5min);
    EXPECT_EQ(ToDateTime("February 29, 2024").time, leapDay);
    EXPECT_EQ(ToDateTime("0001-01-01"), ToDateTimeOrDefault("soon"));
    EXPECT_FALSE(IsDateTime("2023-02-29") || IsDateTime("2024-02-29 later") || IsDateTime(""));

    const ScopedLocale german("de_DE");
    EXPECT_EQ(ToDateTime("29.02.2024").time, leapDay);
}
