#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Attacks.h"
#include "game/SaveFiles.h"
#include "game/Session.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

using Seconds = std::chrono::duration<double>;

// The fuse is as likely to burn out inside the frame's saves as a second later.
constexpr double ShortestFuse = 1e-4;
constexpr double LongestFuse = 3;

enum class Occasion { AnyFrame, Purchase, NewLevel, Launch };

/// A game, and the frame of it at whose start the fuse is lit.
struct Ambush {
    int seed;
    Session::Course course;
    int frame = 0;
    Seconds fuse{};
};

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

void KillThisProcessAfter(Seconds fuse) {
    sigevent signal{};
    signal.sigev_notify = SIGEV_SIGNAL;
    signal.sigev_signo = SIGKILL;
    const long nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(fuse).count();
    const itimerspec when{.it_value = {nanoseconds / std::nano::den, nanoseconds % std::nano::den}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &signal, &timer) != 0) std::abort();
    timer_settime(timer, 0, &when, nullptr);
}

/// Where the victim was, shared with the process that waits for it.
struct Whereabouts {
    struct Snapshot {
        int frame;
        bool inFrame;
    };

    std::atomic<int> frame = 0;
    std::atomic<bool> inFrame = false;  ///< Rather than between two, at a person's pace.
};

/// Hurries to the ambush, and from there plays at a person's pace.
[[noreturn]] void PlayUntilKilled(const Ambush& ambush, const fs::path& folder, Whereabouts& where) {
    Session session(folder, ambush.seed, ambush.course);
    for (; where.frame < ambush.frame; ++where.frame) session.RunFrame();
    Preferences::Flush();  // The hurried frames have left the writer no time.
    KillThisProcessAfter(ambush.fuse);
    for (; !session.IsOver(); ++where.frame) {
        where.inFrame = true;
        session.RunFrame();
        where.inFrame = false;
        std::this_thread::sleep_for(Seconds(1) / Session::FramesPerSecond);
    }
    while (true) pause();
}

/// Where it died.
Whereabouts::Snapshot PlayInVictim(const Ambush& ambush, const fs::path& folder) {
    void* shared =
        mmap(nullptr, sizeof(Whereabouts), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& where = *new (shared) Whereabouts;
    const pid_t victim = fork();
    if (victim == 0) PlayUntilKilled(ambush, folder, where);
    int status = 0;
    waitpid(victim, &status, 0);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended before it was killed");
    return {where.frame, where.inFrame};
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
    Ambush ambush{seed, occasion == Occasion::AnyFrame ? Session::Course::FreePlay : Session::Course::Tour};
    const SaveFiles saves = SampleSaves(seed, Tour::FirstLevel);

    // One seed gives one game, so a rehearsal tells what the victim had in every frame.
    const TemporaryFolder rehearsal;
    WriteFiles(rehearsal.Path(), saves);
    const History history = Session(rehearsal.Path(), seed, ambush.course).Record();

    RandomGenerator chance(seed);
    ambush.frame = PickFrame(history, occasion, chance);
    ambush.fuse = Seconds(ShortestFuse * std::pow(plan.longestFuse / ShortestFuse, chance.Value()));
    WriteFiles(folder, saves);
    const Whereabouts::Snapshot death = PlayInVictim(ambush, folder);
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
