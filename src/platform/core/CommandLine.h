#pragma once

namespace CLI {
class App;
}

/// Reads the command line into `app`'s options. False when it asked only for help, which is then printed; a
/// mistake throws, with a pointer to `--help`.
bool ParseCommandLine(CLI::App& app, int argumentCount, char** arguments);
