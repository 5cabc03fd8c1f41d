#include "platform/core/CommandLine.h"

#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

bool ParseCommandLine(CLI::App& app, int argumentCount, char** arguments) {
    try {
        app.parse(argumentCount, arguments);
        return true;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help).", error.what()));
    }
}
