// The operations of StringExt that know about letter case or the locale's comparison.

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/stsearch.h>
#include <unicode/uchar.h>

#include "foundation/Errors.h"
#include "foundation/text/StringExt.h"
#include "foundation/text/Unicode.h"

namespace Varnook::StringExt {
namespace {

void RequireLocaleData(UErrorCode status) {
    if (U_FAILURE(status)) throw InvalidOperationError(u_errorName(status));
}

std::string ChangeFirst(std::string_view text, UChar32 (*change)(UChar32)) {
    std::u32string points = Unicode::CodePoints(text);
    if (!points.empty()) points.front() = change(points.front());
    return Unicode::ToUtf8(points);
}

/// Where the last occurrence of `value` ends by the locale's comparison, in 16-bit units; negative if none.
int EndOfLast(const icu::UnicodeString& text, std::string_view value,
              icu::Collator::ECollationStrength strength) {
    if (value.empty()) return text.length();
    if (text.isEmpty()) return USEARCH_DONE;
    UErrorCode status = U_ZERO_ERROR;
    icu::StringSearch search(Unicode::ToUtf16(value), text, Unicode::CurrentLocale(), nullptr, status);
    RequireLocaleData(status);
    search.getCollator()->setStrength(strength);
    search.reset();
    const int start = search.last(status);
    return start == USEARCH_DONE ? USEARCH_DONE : start + search.getMatchedLength();
}

}  // namespace

bool IsLower(std::string_view text) {
    return std::ranges::none_of(Unicode::CodePoints(text), u_isupper);
}

bool IsUpper(std::string_view text) {
    return std::ranges::none_of(Unicode::CodePoints(text), u_islower);
}

std::string ToUpper(std::string_view text) {
    return Unicode::ToUtf8(Unicode::ToUtf16(text).toUpper(Unicode::CurrentLocale()));
}

std::string ToTitleCase(std::string_view text) {
    const icu::Locale& locale = Unicode::CurrentLocale();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(locale, status));
    RequireLocaleData(status);
    const icu::UnicodeString units = Unicode::ToUtf16(text);
    words->setText(units);

    std::string titled;
    for (int start = 0, end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        icu::UnicodeString word(units, start, end - start);
        if (!IsUpper(Unicode::ToUtf8(word))) word.toTitle(nullptr, locale);
        titled += Unicode::ToUtf8(word);
    }
    return titled;
}

std::string SnakeToUpperCamel(std::string_view text) {
    std::string camel;
    for (const std::string& piece : Split(text, '_')) camel += ChangeFirst(piece, u_toupper);
    return camel;
}

std::string SnakeToLowerCamel(std::string_view text) {
    return ChangeFirst(SnakeToUpperCamel(text), u_tolower);
}

bool CompareIgnoreWidthAndCase(std::string_view text, std::string_view value) {
    return EndOfLast(Unicode::ToUtf16(text), value, icu::Collator::SECONDARY) >= 0;
}

std::string SafeAddExtension(std::string_view text, std::string_view extension) {
    const icu::UnicodeString units = Unicode::ToUtf16(text);
    const bool present = EndOfLast(units, extension, icu::Collator::TERTIARY) == units.length();
    return std::string(text).append(present ? "" : extension);
}

}  // namespace Varnook::StringExt
