#include <array>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "Attacks.h"
#include "Victim.h"
#include "game/SaveFiles.h"
#include "game/Session.h"
#include "platform/storage/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

using Victim::Seconds;

// The fuse is as likely to burn out inside the frame's saves as a second later.
constexpr double ShortestFuse = 1e-4;
constexpr double LongestFuse = 3;
/// Beyond twice the rehearsal's time, for the victim to start and to burn its fuse.
constexpr Seconds StartingTime{60};

enum class Occasion { AnyFrame, Purchase, NewLevel, Launch };

int PickFrame(const History& history, Occasion occasion, RandomGenerator& chance) {
    std::vector<int> frames;
    for (int frame = 1; frame < std::ssize(history); ++frame) {
        const Progress &before = history[frame - 1], &after = history[frame];
        if (occasion == Occasion::AnyFrame ||
            (occasion == Occasion::Purchase && after.upgradeLevels > before.upgradeLevels) ||
            (occasion == Occasion::NewLevel && after.level != before.level))
            frames.push_back(frame);
    }
    return frames.empty() ? 0 : frames[chance.Range(0, static_cast<int>(frames.size()))];
}

/// How an attack picks its moments, and what the next start must have.
struct Plan {
    Occasion occasion;
    double longestFuse;
    /// Money and upgrades as of one moment: the price of an upgrade on disk is never refunded, unless the
    /// kill came inside the frame that wrote both.
    bool exact;
};

void KillOnce(int seed, const fs::path& folder, const Plan& plan) {
    const Occasion occasion = plan.occasion;
    Victim::Ambush ambush{seed,
                          occasion == Occasion::AnyFrame ? Session::Course::FreePlay : Session::Course::Tour};
    const SaveFiles saves = SampleSaves(seed, Tour::FirstLevel);

    // One seed gives one game, so a rehearsal tells what the victim had in every frame.
    const TemporaryFolder rehearsal;
    WriteFiles(rehearsal.Path(), saves);
    const auto rehearsalStart = std::chrono::steady_clock::now();
    const History history = Session(rehearsal.Path(), seed, ambush.course).Record();
    // The victim hurries through at most those frames, as fast as this build plays.
    const Seconds patience = 2 * Seconds(std::chrono::steady_clock::now() - rehearsalStart) + StartingTime;

    RandomGenerator chance(seed);
    ambush.frame = PickFrame(history, occasion, chance);
    ambush.fuse = Seconds(ShortestFuse * std::pow(plan.longestFuse / ShortestFuse, chance.Value()));
    WriteFiles(folder, saves);
    const Victim::Death death = Victim::PlayAndAwait(ambush, folder, patience + ambush.fuse);
    const int last = std::min<int>(death.frame, history.size() - 1);
    const int first = std::max({last - Session::FramesPerSecond, ambush.frame - 1, 0});
    fmt::print("Killed in frame {}, {} s after frame {} began\n", last, ambush.fuse.count(), ambush.frame);
    // Two files cannot change as one: only a kill between the purchase's two writes may part them.
    const bool inThePurchase = death.frame == ambush.frame && death.inFrame;
    Session::RequireNextStartKeeps(folder, std::span(history).subspan(first, last - first + 1),
                                   plan.exact && !inThePurchase);
}

}  // namespace

bool AttackWithKills(const TrialPlan& plan) {
    using enum Occasion;
    return RunTrials("SIGKILL", plan, [](int seed, const fs::path& folder) {
        constexpr std::array occasions{Purchase, NewLevel, AnyFrame, NewLevel, Purchase, AnyFrame, Launch};
        KillOnce(seed, folder, {occasions[seed % occasions.size()], LongestFuse, false});
    });
}

bool AttackWithKillsAfterPurchases(const TrialPlan& plan) {
    constexpr double SoonAfter = 0.1;
    return RunTrials("SIGKILL soon after a purchase", plan, [](int seed, const fs::path& folder) {
        KillOnce(seed, folder, {Occasion::Purchase, SoonAfter, true});
    });
}
