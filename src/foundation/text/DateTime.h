#pragma once

#include <chrono>
#include <string_view>

namespace Varnook {

/// A date and a time of day, in no particular time zone.
struct DateTime {
    /// Reads "2024-02-29", with an optional time after a blank or a "T", or one of the current locale's
    /// forms. Throws `FormatError`.
    static DateTime Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

    /// By default, the start of the year 1.
    std::chrono::local_time<std::chrono::milliseconds> time =
        std::chrono::local_days(std::chrono::year(1) / 1 / 1);
};

}  // namespace Varnook
