/*
 * Reads from the command line which attack to run and which trials of it, runs them and turns the
 * outcome into the exit status. The same program also serves as the victim that the kill attacks
 * start, so main first finds out which of the two it is.
 */
#include <cstdlib>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Attacks.h"
#include "Victim.h"
#include "platform/core/CommandLine.h"

namespace {

// The last trial's number, first + (count - 1) * step, stays within an int. An attack that has fewer trials
// to run, as the disk's has operations to fail, stops at its last.
constexpr int HighestFirst = 1'000'000;
// At the limits the last number is 1,000,000 + 999,999 * 1,000 = 1,000,999,000, below an int's
// 2,147,483,647. Raising one limit means working this out again.
constexpr int MostTrials = 1'000'000;
constexpr int LongestStep = 1'000;
constexpr int MostJobs = 256;

}  // namespace

int main(int argumentCount, char** arguments) {
    // This comes before the options are parsed, since the parser below does not know the victim's
    // arguments. Play never returns.
    if (Victim::IsThisProcess(argumentCount, arguments)) Victim::Play(argumentCount, arguments);
    // The keys are also the names that the attack option accepts, so the lookup with at() finds an
    // entry for a name that passed the check.
    const std::map<std::string, bool (*)(const TrialPlan&)> attacks{
        {"kills", AttackWithKills},
        {"purchase-kills", AttackWithKillsAfterPurchases},
        {"disks", AttackWithBadDisks},
        {"files", AttackWithBadFiles},
        {"texts", AttackWithBadTexts}};
    std::string attack;
    TrialPlan plan;
    CLI::App app("Attacks Tetherspear's saves. `make soak` runs it at its full counts.", "soak");
    app.add_option("attack", attack, "What to attack with")->required()->check(CLI::IsMember(attacks));
    app.add_option("--first", plan.first, "The first trial's number")->check(NumberFrom(1, HighestFirst));
    app.add_option("--count", plan.count, "How many trials at most")->check(NumberFrom(1, MostTrials));
    app.add_option("--step", plan.step, "From one trial's number to the next")
        ->check(NumberFrom(1, LongestStep));
    app.add_option("--jobs", plan.jobs, "How many trials at once")->check(NumberFrom(1, MostJobs));
    app.add_flag("--verbose", plan.verbose, "Narrates the trials and keeps their data folders");
    try {
        if (!ParseCommandLine(app, argumentCount, arguments)) return EXIT_SUCCESS;
        // One faulty trial is enough for a failing exit status, which lets make stop on it.
        return attacks.at(attack)(plan) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Findings inside a trial are reported by its own process; what arrives here went wrong in
        // the command line or in running the trials.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
