#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Ends the trial with that finding unless `sound`.
inline void Require(bool sound, const std::string& finding) {
    if (!sound) throw std::runtime_error(finding);
}

/// Which trials of an attack to run. A trial's number is its seed, so any one can be repeated alone.
struct TrialPlan {
    int first = 1;
    int count = 1;
    int step = 1;
    int jobs = 1;
    bool verbose = false;  ///< Shows what the trials print, and keeps their folders.
};

/// Is given its number and an empty data folder, and throws when it finds a fault.
using Trial = std::function<void(int number, const std::filesystem::path& folder)>;

/// Runs each trial in a process of its own, so that a crash or a hang is one more finding. Prints the
/// findings and the count; true when there were none. No engine may be running.
bool RunTrials(std::string_view title, const TrialPlan& plan, const Trial& trial);
