/*
 * Turns the outcome of a CLI11 parse into a result or one kind of exception, and builds range
 * checks for options.
 */
#include "platform/core/CommandLine.h"

#include <cstdint>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

bool ParseCommandLine(CLI::App& app, int argumentCount, char** arguments) {
    try {
        app.parse(argumentCount, arguments);
        return true;
    } catch (const CLI::CallForHelp&) {
        // `CallForHelp` derives from `ParseError`, so it must be caught first or help would count
        // as a mistake.
        fmt::print("{}", app.help());
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help).", error.what()));
    }
}

template <class Number>
CLI::Validator NumberFrom(Number least, Number most) {
    const std::string range = fmt::format("from {} to {}", least, most);
    // An empty string tells CLI11 the value passed. The captures are copies because the validator
    // outlives this call.
    return {[=](const std::string& text) {
                return ToNumber(text, least, most) ? std::string()
                                                   : fmt::format("needs a number {}, not '{}'", range, text);
            },
            range};
}

template CLI::Validator NumberFrom(int, int);
template CLI::Validator NumberFrom(std::uint64_t, std::uint64_t);
template CLI::Validator NumberFrom(float, float);
template CLI::Validator NumberFrom(double, double);
