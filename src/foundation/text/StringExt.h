#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/levels/RemoteParsers.h"

/// Helpers on UTF-8 text. Lengths and positions count 16-bit units, and a cut never parts a surrogate
/// pair. More of the family: StringFormat.h, StringMarkup.h and StringRegex.h.
namespace Varnook::StringExt {

using Texts = std::vector<std::string>;

enum class SplitOptions { None, RemoveEmptyEntries };

/// All the digits, read as one number: "S1a2" gives 12. 0 when they do not form one.
int GetNumericPart(std::string_view text);
/// Of an asset's name.
template <class Asset>
requires requires(const Asset& asset) {
    std::string_view(asset.name);
}
int GetNumericPart(const Asset& asset) {
    return GetNumericPart(asset.name);
}
std::string GetAlphabetPart(std::string_view text);
/// The sum of the 16-bit character codes.
int GetASCIIValue(std::string_view str);
/// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
std::string GetUniqueID();
/// The English ordinal suffix alone: "st" for 21, "th" for 11 and for all below 1.
std::string GetRankString(int rank);

// Tests
inline bool IsNullOrEmpty(std::string_view value) {
    return value.empty();
}
inline bool IsNotNullOrEmpty(std::string_view value) {
    return !value.empty();
}
bool IsNullOrWhiteSpace(std::string_view value);
bool IsNotNullOrWhiteSpace(std::string_view value);
std::string DefaultIfEmpty(std::string_view text, std::string_view defaultValue = {});
std::string DefaultIfWhiteSpace(std::string_view text, std::string_view defaultValue = {});
bool IncludeAny(std::string_view text, const Texts& candidates);
/// Whether `value` occurs in the text, by the current locale's comparison.
bool CompareIgnoreWidthAndCase(std::string_view text, std::string_view value);
/// Whether either begins with the other.
bool CustomStartsWith(std::string_view a, std::string_view b);
/// Whether either ends with the other.
bool CustomEndsWith(std::string_view a, std::string_view b);

// Case
/// Whether the text has no capital.
bool IsLower(std::string_view text);
/// Whether the text has no small letter.
bool IsUpper(std::string_view text);
/// By the current locale.
std::string ToUpper(std::string_view text);
/// By the current locale. A word wholly in capitals is an acronym, and stays.
std::string ToTitleCase(std::string_view text);
std::string SnakeToUpperCamel(std::string_view text);
std::string SnakeToLowerCamel(std::string_view text);

// Splitting
Texts Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
Texts Split(std::string_view text, std::string_view separator, SplitOptions options = SplitOptions::None);
/// Where several separators match, the one listed first is taken.
Texts Split(std::string_view text, const Texts& separators, SplitOptions options = SplitOptions::None);
/// Pieces of `count` units; the last may be shorter. A count below 1 throws `ArgumentOutOfRangeError`.
Texts SubstringAtCount(std::string_view text, int count);
std::string GetFirstLine(std::string_view text);

// Trimming. Without `characters` it takes white space. An entry of another length than 1 throws
// `FormatError`.
std::string Trim(std::string_view text, const Texts& characters = {});
std::string TrimStart(std::string_view text, const Texts& characters = {});
std::string TrimEnd(std::string_view text, const Texts& characters = {});
/// A longer text is cut, trimmed and given the suffix.
std::string Limit(std::string_view text, int maxLength, std::string_view suffix = {});

// Counting and removing. An empty search text throws `ArgumentError`.
int CountString(std::string_view text, std::string_view str);
std::string ReplaceEmpty(std::string_view text, std::string_view oldValue);
/// Removes occurrences from the front until `remainCount` are left.
std::string Reduce(std::string_view text, std::string_view str, int remainCount);
/// The same from the back.
std::string LastReduce(std::string_view text, std::string_view str, int remainCount);

// Editing. A position or value that is not in the text throws `ArgumentOutOfRangeError`.
std::string RemoveAtLast(std::string_view text, std::string_view value);
std::string ReplaceAt(std::string_view str, int index, int count, std::string_view replace);
std::string RemoveNewLine(std::string_view text);
std::string AddFront(std::string_view text, std::string_view value);
std::string Repeat(std::string_view text, int repeatCount);
/// Adds the extension unless the text ends with it.
std::string SafeAddExtension(std::string_view text, std::string_view extension);
std::string ToWindowsPath(std::string_view text);
std::string ToMacPath(std::string_view text);
/// Returns the text unchanged.
std::string ToShiftJis(std::string_view text);

}  // namespace Varnook::StringExt
