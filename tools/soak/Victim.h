#pragma once

#include <chrono>
#include <filesystem>

#include "game/Session.h"

/// A game that SIGKILL ends at a chosen moment. It plays in a fresh process of this program, never in a copy
/// of the trial's: the trial has run a game, whose threads may hold any lock at a fork, and a copy of a
/// process with threads may do only what a signal handler may.
namespace Victim {

using Seconds = std::chrono::duration<double>;

/// A game, and the frame of it at whose start the fuse is lit.
struct Ambush {
    int seed;
    Session::Course course;
    int frame = 0;
    Seconds fuse{};
};

/// Where it died.
struct Death {
    int frame;
    bool inFrame;  ///< Rather than between two, at a person's pace.
};

/// Plays the ambush in `folder`, and waits for the fuse to kill it. Ends the trial when the game ends
/// otherwise, or is still alive after `patience`, when it is killed so as not to hang the trial.
Death PlayAndAwait(const Ambush& ambush, const std::filesystem::path& folder, Seconds patience);

/// Whether this process was started by `PlayAndAwait`. If so, `Play` plays its part, and never returns.
bool IsThisProcess(int argumentCount, char** arguments);
[[noreturn]] void Play(int argumentCount, char** arguments);

}  // namespace Victim
