#include "platform/core/MessageLog.h"

#include <cstdio>
#include <utility>

namespace MessageLog {
namespace {

Capture* capture = nullptr;

// A log that cannot be written (a full disk, a closed pipe) must not stop the game.
void Print(const char* prefix, std::string_view text) {
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace

void Message(std::string_view text) {
    if (capture) {
        capture->messages.emplace_back(text);
    } else {
        Print("", text);
    }
}

void Error(std::string_view text) {
    if (capture) {
        capture->errors.emplace_back(text);
    } else {
        Print("Error: ", text);
    }
}

Capture::Capture() : outer(std::exchange(capture, this)) {}

Capture::~Capture() {
    capture = outer;
}

}  // namespace MessageLog
