/*
 * Builds new strings from UTF-8 text without changing the input. Work that judges whole characters
 * decodes to code points first, work on lengths and positions goes through UTF-16 units and
 * `Between`, and searching and splitting compare bytes. The `Split` overloads funnel into the one
 * that takes a list, and counting and removing rest on its pieces. Nothing is kept between calls.
 */
#include "foundation/text/StringExt.h"

#include <charconv>

#include <fmt/core.h>
#include <unicode/uchar.h>

#include "foundation/Errors.h"
#include "foundation/collections/IListExt.h"
#include "foundation/text/StringParseExt.h"
#include "foundation/text/Unicode.h"
#include "platform/core/Random.h"

namespace Varnook::StringExt {
namespace {

// `TrimTest` also compares it with a `std::u32string` search; both `npos` values are the largest
// `std::size_t`.
constexpr auto Absent = std::string_view::npos;

// Decodes first, so that `keep` judges a whole character and not the bytes of its UTF-8 form. The
// kept characters stay in order.
std::string KeepCharacters(std::string_view text, UBool (*keep)(UChar32)) {
    std::u32string points = Unicode::CodePoints(text);
    std::erase_if(points, std::not_fn(keep));
    return Unicode::ToUtf8(points);
}

/// The units from `from` up to `to`. A cut inside a surrogate pair moves to the pair's start.
std::string Between(const icu::UnicodeString& units, int from, int to) {
    // An index at or past the end becomes the length, so callers may pass an end beyond the text.
    // With a pair at units 1 and 2, a cut at 2 moves back to 1.
    const auto boundary = [&](int index) {
        return index < units.length() ? units.getChar32Start(index) : units.length();
    };
    return Unicode::ToUtf8(units.tempSubStringBetween(boundary(from), boundary(to)));
}

// An empty list selects Unicode white space. The returned test owns its copy of the characters, so
// it does not depend on the list afterwards. `ToChar` takes exactly one 16-bit unit, so an entry
// that needs a surrogate pair throws.
std::function<bool(char32_t)> TrimTest(const Texts& characters) {
    if (characters.empty()) return u_isUWhiteSpace;
    std::u32string trimmed;
    for (const std::string& character : characters) trimmed += StringParseExt::ToChar(character);
    return [trimmed](char32_t point) { return trimmed.find(point) != Absent; };
}

// `Split` skips empty separators, so without this check an empty search text would simply count as
// 0.
void RequireSearchText(std::string_view text) {
    if (text.empty()) throw ArgumentError("The search text is empty");
}

// `position` is the result of a `find` or `rfind` for `value`, in bytes, so the erased range lies
// within the text.
std::string RemoveFound(std::string_view text, std::size_t position, std::string_view value) {
    if (position == Absent) throw ArgumentOutOfRangeError(fmt::format("\"{}\" is not in the text", value));
    return std::string(text).erase(position, value.size());
}

// Works byte by byte. Both callers pass ASCII characters, which never occur inside a longer UTF-8
// sequence.
std::string ReplaceCharacter(std::string_view text, char from, char to) {
    std::string replaced(text);
    std::ranges::replace(replaced, from, to);
    return replaced;
}

}  // namespace

// Digits are gathered from the whole text and a minus sign is dropped, so "-5" gives 5.
// `u_isdigit` also accepts digits of other scripts, which `from_chars` cannot read; the check on
// `end` turns such a partly read number into 0. No digits or an overflow give 0 as well.
int GetNumericPart(std::string_view text) {
    const std::string digits = KeepCharacters(text, u_isdigit);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

std::string GetAlphabetPart(std::string_view text) {
    return KeepCharacters(text, u_isalpha);
}

int GetASCIIValue(std::string_view str) {
    // Must outlive the view made from its buffer. "AB" gives 65 + 66 = 131, and a character
    // outside the basic plane adds both of its surrogates.
    const icu::UnicodeString units = Unicode::ToUtf16(str);
    return IListExt::Sum(std::u16string_view(units.getBuffer(), units.length()),
                         [](int code) { return code; });
}

std::string GetUniqueID() {
    const UniqueId id = Random::NewUniqueId();
    std::string text = fmt::format("{:016x}{:016x}", id.high, id.low);
    // The positions are those in the finished text, so they must be inserted in ascending order.
    // They fit only because the padding above keeps leading zeros, for 32 digits in all.
    for (const int dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

std::string GetRankString(int rank) {
    // For 111, 111 / 10 % 10 is 1, so the switch gets 0 and gives "th"; for 21 it is 2, and the
    // last digit 1 gives "st". Negative ranks have a remainder of 0 or below and reach the
    // default.
    const bool isTeen = rank / 10 % 10 == 1;
    switch (isTeen ? 0 : rank % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

bool IsNullOrWhiteSpace(std::string_view value) {
    return Trim(value).empty();
}

bool IsNotNullOrWhiteSpace(std::string_view value) {
    return !IsNullOrWhiteSpace(value);
}

std::string DefaultIfEmpty(std::string_view text, std::string_view defaultValue) {
    return std::string(text.empty() ? defaultValue : text);
}

// A text with anything but white space comes back untrimmed.
std::string DefaultIfWhiteSpace(std::string_view text, std::string_view defaultValue) {
    return std::string(IsNullOrWhiteSpace(text) ? defaultValue : text);
}

// An empty candidate is found at the start of any text, so it counts as included.
bool IncludeAny(std::string_view text, const Texts& candidates) {
    return IListExt::Any(candidates,
                         [text](std::string_view candidate) { return text.find(candidate) != Absent; });
}

// An empty argument gives true, since every text begins with the empty one.
bool CustomStartsWith(std::string_view a, std::string_view b) {
    return a.starts_with(b) || b.starts_with(a);
}

bool CustomEndsWith(std::string_view a, std::string_view b) {
    return a.ends_with(b) || b.ends_with(a);
}

Texts Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

Texts Split(std::string_view text, std::string_view separator, SplitOptions options) {
    return Split(text, Texts{std::string(separator)}, options);
}

// Pieces number one more than the separators met, which `CountString` relies on. "a,,b" cut at ","
// gives "a", "" and "b"; removing empty entries leaves "a" and "b".
Texts Split(std::string_view text, const Texts& separators, SplitOptions options) {
    // Starting with one empty piece keeps `back()` valid and makes an empty text give one empty
    // piece.
    Texts pieces(1);
    const auto comesNext = [&text](std::string_view separator) {
        // An empty separator would match without shortening the text, and the loop would never
        // end.
        return !separator.empty() && text.starts_with(separator);
    };
    while (!text.empty()) {
        // List order decides: "a--b" with "--" before "-" gives "a" and "b", but with "-" first an
        // empty piece lies between them.
        if (const auto separator = std::ranges::find_if(separators, comesNext);
            separator != separators.end()) {
            pieces.emplace_back();
            text.remove_prefix(separator->size());
        } else {
            pieces.back() += text.front();
            text.remove_prefix(1);
        }
    }
    if (options == SplitOptions::RemoveEmptyEntries) std::erase(pieces, "");
    return pieces;
}

Texts SubstringAtCount(std::string_view text, int count) {
    if (count < 1) throw ArgumentOutOfRangeError("A piece holds at least one character");
    const icu::UnicodeString units = Unicode::ToUtf16(text);
    Texts pieces;
    // Neighbouring pieces share the same adjusted cut, so no character is lost or doubled. A pair
    // across a cut goes whole to the later piece, which may then exceed `count` by one unit.
    for (int start = 0; start < units.length(); start += count)
        pieces.push_back(Between(units, start, start + count));
    return pieces;
}

// Without a line feed `find` gives `npos`, and `substr` takes the whole text.
std::string GetFirstLine(std::string_view text) {
    return std::string(text.substr(0, text.find('\n')));
}

std::string Trim(std::string_view text, const Texts& characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, const Texts& characters) {
    std::u32string points = Unicode::CodePoints(text);
    points.erase(points.begin(), std::ranges::find_if_not(points, TrimTest(characters)));
    return Unicode::ToUtf8(points);
}

std::string TrimEnd(std::string_view text, const Texts& characters) {
    std::u32string points = Unicode::CodePoints(text);
    // `base()` points just past the last kept character. If all are trimmed it is the beginning,
    // and everything goes.
    points.erase(std::find_if_not(points.rbegin(), points.rend(), TrimTest(characters)).base(), points.end());
    return Unicode::ToUtf8(points);
}

// The suffix is not counted in `maxLength`: "Hello world" with 6 and "..." is cut to "Hello ",
// trimmed, and becomes "Hello...". A text that fits returns untrimmed and without the suffix.
std::string Limit(std::string_view text, int maxLength, std::string_view suffix) {
    if (maxLength < 0) throw ArgumentOutOfRangeError("A length cannot be negative");
    const icu::UnicodeString units = Unicode::ToUtf16(text);
    if (units.length() <= maxLength) return std::string(text);
    return Trim(Between(units, 0, maxLength)).append(suffix);
}

// Occurrences do not overlap: "aaa" holds "aa" once.
int CountString(std::string_view text, std::string_view str) {
    RequireSearchText(str);
    return CountOf(Split(text, str)) - 1;
}

// One pass only: taking "ab" from "aabb" leaves a newly formed "ab", where `Reduce` to 0 would go
// on to an empty text.
std::string ReplaceEmpty(std::string_view text, std::string_view oldValue) {
    RequireSearchText(oldValue);
    std::string rest;
    for (const std::string& piece : Split(text, oldValue)) rest += piece;
    return rest;
}

// Counts afresh after each removal, so occurrences formed by joining the rest are counted too. A
// negative `remainCount` ends in `ArgumentOutOfRangeError`, once nothing is left to find.
std::string Reduce(std::string_view text, std::string_view str, int remainCount) {
    std::string rest(text);
    while (CountString(rest, str) > remainCount) rest = RemoveFound(rest, rest.find(str), str);
    return rest;
}

std::string LastReduce(std::string_view text, std::string_view str, int remainCount) {
    std::string rest(text);
    while (CountString(rest, str) > remainCount) rest = RemoveAtLast(rest, str);
    return rest;
}

std::string RemoveAtLast(std::string_view text, std::string_view value) {
    return RemoveFound(text, text.rfind(value), value);
}

// An index equal to the length appends. A count that reaches too far is cut: "abcdef" with 4, 10
// and "X" gives "abcdX".
std::string ReplaceAt(std::string_view str, int index, int count, std::string_view replace) {
    const icu::UnicodeString units = Unicode::ToUtf16(str);
    if (index < 0 || index > units.length() || count < 0)
        throw ArgumentOutOfRangeError("The range does not lie within the text");
    // Taking the minimum before adding keeps a large `count` from overflowing.
    const int end = index + std::min(count, units.length() - index);
    return Between(units, 0, index).append(replace).append(Between(units, end, units.length()));
}

std::string RemoveNewLine(std::string_view text) {
    return ReplaceEmpty(ReplaceEmpty(text, "\n"), "\r");
}

std::string AddFront(std::string_view text, std::string_view value) {
    return std::string(value).append(text);
}

// A count of zero or below gives an empty text.
std::string Repeat(std::string_view text, int repeatCount) {
    std::string repeated;
    for (int copy = 0; copy < repeatCount; ++copy) repeated += text;
    return repeated;
}

std::string ToWindowsPath(std::string_view text) {
    return ReplaceCharacter(text, '/', '\\');
}

std::string ToMacPath(std::string_view text) {
    return ReplaceCharacter(text, '\\', '/');
}

std::string ToShiftJis(std::string_view text) {
    return std::string(text);
}

}  // namespace Varnook::StringExt
