#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The process's message log, written to standard error. Main thread only.
namespace MessageLog {

/// Something the player or developer should know of, from which the game has recovered.
void Message(std::string_view text);

/// A fault in the game. Tests and playtests fail on any.
void Error(std::string_view text);

/// While it lives, collects the log's lines in place of standard error.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> messages;
    std::vector<std::string> errors;

private:
    Capture* outer;
};

}  // namespace MessageLog
