#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace CLI {
class App;
class Validator;
}  // namespace CLI

/// Reads the command line into `app`'s options. False when it asked only for help, which is then printed; a
/// mistake throws, with a pointer to `--help`.
bool ParseCommandLine(CLI::App& app, int argumentCount, char** arguments);

/// The whole of `text` as a number from `least` to `most`; none for anything else, NaN and the infinities
/// among them.
template <class Number>
std::optional<Number> ToNumber(std::string_view text, Number least, Number most) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most))
        return std::nullopt;
    return value;
}

/// Checks an option's number as `ToNumber` reads it, and refuses any other with its range in plain figures.
/// For `int`, `std::uint64_t`, `float` and `double`.
template <class Number>
CLI::Validator NumberFrom(Number least, Number most);
