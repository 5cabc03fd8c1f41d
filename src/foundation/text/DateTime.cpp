#include "foundation/text/DateTime.h"

#include <memory>
#include <optional>

#include <fmt/core.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include "foundation/Errors.h"
#include "foundation/text/NumberReader.h"
#include "foundation/text/Unicode.h"

namespace Varnook {
namespace {

using Format = icu::DateFormat;

/// Empty unless the format covers the whole text, and the text names a day that exists.
std::optional<DateTime> Read(const icu::UnicodeString& text, std::unique_ptr<Format> format) {
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    calendar.setGregorianChange(U_DATE_MIN, status);
    calendar.setLenient(false);
    if (!format || U_FAILURE(status)) return std::nullopt;
    format->setCalendar(calendar);

    icu::ParsePosition position;
    const auto sinceEpoch = static_cast<std::int64_t>(format->parse(text, position));
    if (position.getIndex() == 0 || position.getIndex() != text.length()) return std::nullopt;
    return DateTime{std::chrono::local_days() + std::chrono::milliseconds(sinceEpoch)};
}

std::optional<DateTime> ReadInternational(icu::UnicodeString text) {
    if (text.indexOf(u'-') != std::ssize(std::string_view("yyyy"))) return std::nullopt;
    text.findAndReplace("T", " ");
    for (const char* pattern : {"y-M-d", "y-M-d H:m", "y-M-d H:m:s", "y-M-d H:m:s.SSS"}) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, icu::Locale::getRoot(), status);
        if (U_FAILURE(status)) continue;
        if (const auto read = Read(text, std::move(format))) return read;
    }
    return std::nullopt;
}

/// Without the commas and narrow blanks of the locale's patterns, which people seldom type.
icu::UnicodeString Plain(icu::UnicodeString text) {
    return text.findAndReplace(u",", u"").findAndReplace(u"\u202F", u" ");
}

std::optional<DateTime> ReadLocal(const icu::UnicodeString& text) {
    for (const auto date : {Format::kShort, Format::kMedium, Format::kLong, Format::kFull}) {
        for (const auto time : {Format::kNone, Format::kShort, Format::kMedium}) {
            std::unique_ptr<Format> format(
                Format::createDateTimeInstance(date, time, icu::Locale::getDefault()));
            icu::UnicodeString pattern;
            if (auto* patterned = dynamic_cast<icu::SimpleDateFormat*>(format.get()))
                patterned->applyPattern(Plain(patterned->toPattern(pattern)));
            if (const auto read = Read(Plain(text), std::move(format))) return read;
        }
    }
    return std::nullopt;
}

}  // namespace

DateTime DateTime::Parse(std::string_view text) {
    const icu::UnicodeString units = Unicode::ToUtf16(NumberReader::TrimBlanks(text));
    if (const auto read = ReadInternational(units)) return *read;
    if (const auto read = ReadLocal(units)) return *read;
    throw FormatError(fmt::format("\"{}\" is not a date", text));
}

}  // namespace Varnook
