/*
 * Runs each trial in a forked child and judges it by how that child ends. RunTrials keeps at most
 * the planned number of children alive, remembers which trial each process id belongs to, and
 * counts a fault for an ending other than exit status zero. RunInChild sets the time limits, runs
 * the trial and turns an exception into a failing status.
 */
#include "Trials.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

// A trial that outlasts either hangs. The first does not depend on how busy the machine is.
constexpr rlim_t ProcessorSeconds = 60;
// Catches a trial that sleeps or waits on a lock, which uses no processor time and would never
// reach the first limit.
constexpr unsigned WallSeconds = 600;

// Must not return: the child is a copy of the parent and would carry on with the parent's loop,
// forking trials of its own.
[[noreturn]] void RunInChild(const Trial& trial, int number, const fs::path& folder, bool verbose) {
    // The soft limit sends SIGXCPU after 60 seconds, and the hard one kills a second later should
    // that not end the process.
    const rlimit limit{ProcessorSeconds, ProcessorSeconds + 1};
    setrlimit(RLIMIT_CPU, &limit);
    alarm(WallSeconds);
    int status = EXIT_SUCCESS;
    try {
        // Only stdout is silenced. Findings go to stderr and show either way.
        Require(verbose || std::freopen("/dev/null", "w", stdout), "cannot silence the output");
        fs::create_directory(folder);
        trial(number, folder);
    } catch (const std::exception& finding) {
        fmt::print(stderr, "{}\n", finding.what());
        status = EXIT_FAILURE;
    }
    std::fflush(stdout);
    // _exit skips the exit handlers and static destructors copied from the parent. It does not
    // flush either, hence the line before.
    _exit(status);
}

}  // namespace

bool RunTrials(std::string_view title, const TrialPlan& plan, const Trial& trial) {
    const TemporaryFolder temporary;
    const auto folderOf = [&](int number) {
        // A kept folder lies beside the temporary one instead of inside it, as "name-7" rather
        // than "name/7", so it does not share that folder's end.
        return plan.verbose ? fs::path(fmt::format("{}-{}", temporary.Path().string(), number))
                            : temporary.Path() / std::to_string(number);
    };
    std::map<pid_t, int> running;
    int faults = 0;
    const auto awaitOne = [&] {
        int status = 0;
        // Waits for whichever child ends first. At least one must be running, and the process may
        // have no children but these: an unknown id would give an empty node, which has no mapped
        // value.
        const int number = running.extract(wait(&status)).mapped();
        if (status != 0) {
            ++faults;
            fmt::print("FAULT in trial {} of \"{}\"{}{}\n", number, title, WIFSIGNALED(status) ? ": " : "",
                       WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
        }
        std::error_code ignored;
        if (plan.verbose) return fmt::print("The data folder is kept as {}\n", folderOf(number).string());
        fs::remove_all(folderOf(number), ignored);
    };

    for (int index = 0; index < plan.count; ++index) {
        if (std::ssize(running) >= plan.jobs) awaitOne();
        const int number = plan.first + index * plan.step;
        // Text still buffered at the fork would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        Require(child >= 0, "cannot start a trial");
        if (child == 0) RunInChild(trial, number, folderOf(number), plan.verbose);
        running[child] = number;
    }
    while (!running.empty()) awaitOne();
    fmt::print("{}: {} trials, {} faults\n", title, plan.count, faults);
    return faults == 0;
}
