#pragma once

#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/unistr.h>

/// The bridge to ICU, for the text helpers' source files only. Ill-formed text converts to U+FFFD.
namespace Varnook::Unicode {

inline icu::UnicodeString ToUtf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

inline std::string ToUtf8(const icu::UnicodeString& text) {
    std::string converted;
    text.toUTF8String(converted);
    return converted;
}

inline std::u32string CodePoints(std::string_view text) {
    const icu::UnicodeString units = ToUtf16(text);
    std::u32string points;
    for (int index = 0; index < units.length(); index = units.moveIndex32(index, 1))
        points.push_back(units.char32At(index));
    return points;
}

inline std::string ToUtf8(std::u32string_view points) {
    icu::UnicodeString units;
    for (const char32_t point : points) units.append(static_cast<UChar32>(point));
    return ToUtf8(units);
}

/// The device's. One that names no language counts as the root locale, which can ignore case.
inline const icu::Locale& CurrentLocale() {
    const icu::Locale& locale = icu::Locale::getDefault();
    return std::string_view(locale.getVariant()) == "POSIX" ? icu::Locale::getRoot() : locale;
}

}  // namespace Varnook::Unicode
