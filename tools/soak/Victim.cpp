#include "Victim.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Trials.h"
#include "platform/storage/Preferences.h"

extern char** environ;

namespace fs = std::filesystem;

namespace Victim {
namespace {

constexpr std::string_view Command = "--victim";
/// How often the trial looks whether its victim has died.
constexpr auto PollInterval = std::chrono::milliseconds(5);

/// Where the victim is, in memory that it shares with the trial.
struct Whereabouts {
    std::atomic<int> frame = 0;
    std::atomic<bool> inFrame = false;
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "only lock-free atomics work across processes");

/// Maps the whereabouts behind `descriptor`, which the trial made and the victim inherits.
Whereabouts& MapWhereabouts(int descriptor) {
    void* shared = mmap(nullptr, sizeof(Whereabouts), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    Require(shared != MAP_FAILED, "cannot share the game's whereabouts");
    return *static_cast<Whereabouts*>(shared);
}

/// The trial's side of the whereabouts. The descriptor stays open across an exec, for the victim.
class SharedWhereabouts {
public:
    SharedWhereabouts() : descriptor(memfd_create("whereabouts", 0)) {
        Require(descriptor >= 0 && ftruncate(descriptor, sizeof(Whereabouts)) == 0,
                "cannot make memory to share with the game");
        where = new (&MapWhereabouts(descriptor)) Whereabouts;
    }
    ~SharedWhereabouts() {
        munmap(where, sizeof(Whereabouts));
        close(descriptor);
    }
    SharedWhereabouts(const SharedWhereabouts&) = delete;
    SharedWhereabouts& operator=(const SharedWhereabouts&) = delete;

    int Descriptor() const { return descriptor; }
    const Whereabouts& operator*() const { return *where; }

private:
    int descriptor;
    Whereabouts* where = nullptr;
};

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

/// The victim's command line: this program, `Command`, the trial's process, the folder, the ambush and the
/// whereabouts' descriptor.
std::vector<std::string> CommandLine(const Ambush& ambush, const fs::path& folder, int whereabouts) {
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(ambush.fuse).count();
    return {"soak",
            std::string(Command),
            std::to_string(getpid()),
            folder.string(),
            std::to_string(ambush.seed),
            std::to_string(static_cast<int>(ambush.course)),
            std::to_string(ambush.frame),
            std::to_string(nanoseconds),
            std::to_string(whereabouts)};
}

pid_t Start(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t victim = 0;
    const int error = posix_spawn(&victim, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ);
    Require(error == 0, fmt::format("cannot start the game: {}", std::strerror(error)));
    return victim;
}

/// The victim's status once it has ended, or, when it outlasts `patience`, a finding.
int AwaitEnd(pid_t victim, Seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (true) {
        const pid_t ended = waitpid(victim, &status, WNOHANG);
        if (ended == victim) return status;
        Require(ended == 0 || errno == EINTR, "lost the game's process");
        if (std::chrono::steady_clock::now() > deadline) {
            kill(victim, SIGKILL);
            waitpid(victim, &status, 0);
            Require(false,
                    fmt::format("the game was still alive after {:.0f} s: it hangs", patience.count()));
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

}  // namespace

Death PlayAndAwait(const Ambush& ambush, const fs::path& folder, Seconds patience) {
    const SharedWhereabouts where;
    const int status = AwaitEnd(Start(CommandLine(ambush, folder, where.Descriptor())), patience);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended before it was killed");
    return {(*where).frame, (*where).inFrame};
}

bool IsThisProcess(int argumentCount, char** arguments) {
    return argumentCount > 1 && arguments[1] == Command;
}

void Play(int argumentCount, char** arguments) {
    // A victim whose trial has gone would have no one to kill it, and would hold the trial's output open.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const std::span<char*> words(arguments, argumentCount);
    if (words.size() != 9 || getppid() != std::stoi(words[2])) _exit(EXIT_FAILURE);
    try {
        const Ambush ambush{.seed = std::stoi(words[4]),
                            .course = static_cast<Session::Course>(std::stoi(words[5])),
                            .frame = std::stoi(words[6]),
                            .fuse = std::chrono::nanoseconds(std::stoll(words[7]))};
        PlayUntilKilled(ambush, words[3], MapWhereabouts(std::stoi(words[8])));
    } catch (const std::exception& finding) {
        fmt::print(stderr, "{}\n", finding.what());
        _exit(EXIT_FAILURE);
    }
}

}  // namespace Victim
