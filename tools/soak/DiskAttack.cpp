#include <csignal>

#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Attacks.h"
#include "game/SaveFiles.h"
#include "game/Session.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int Seed = 1;  ///< One whose upgrades are in the legacy file.
constexpr char Complaint[] = "Cannot save";
/// What the game says in place of it when a save it has not read yet is out of reach.
constexpr char HoldingBack[] = "cannot be read just now";

/// The tour as it goes on a sound disk.
struct Rehearsal {
    Rehearsal() {
        const TemporaryFolder folder;
        WriteFiles(folder.Path(), saves);
        Session session(folder.Path(), Seed, Session::Course::Tour);
        history = session.Record();
        operations = DataFolder::Current().GetDisk().Operations();
    }

    SaveFiles saves = SampleSaves(Seed, Tour::FirstLevel);
    History history;
    long operations = 0;
};

/// Gives 1 when the game has said that saves fail or are held back, else 0. The game must go exactly as on a
/// sound disk, if it could read its saves.
int PlayOn(Session& session, const Rehearsal& rehearsal) {
    const History history = session.Record();
    if (session.TimesSaid("cannot be read") == 0) {
        const auto [found, due] = std::ranges::mismatch(history, rehearsal.history);
        if (found != history.end() && due != rehearsal.history.end())
            Require(false, fmt::format("the game has {}\n  in place of {}", found->Text(), due->Text()));
    }
    session.Quit();
    Require(session.TimesSaid(Complaint) <= 1, "the game complains more than once");
    return session.TimesSaid(Complaint) > 0 || session.TimesSaid(HoldingBack) > 0 ? 1 : 0;
}

void FailOperation(const Rehearsal& rehearsal, int nth, bool forGood, const fs::path& folder) {
    WriteFiles(folder, rehearsal.saves);
    {
        Session session(folder, Seed, Session::Course::Tour);
        DataFolder::Current().GetDisk().FailOperation(nth, forGood);
        const int complaints = PlayOn(session, rehearsal);
        // How often the preferences are written depends on their thread, so the last Ns may never come.
        Require(complaints == 1 || !forGood || nth > rehearsal.operations / 2, "the game does not complain");
    }
    const std::span history(rehearsal.history);
    Session::RequireNextStartKeeps(folder, forGood ? history : history.last(1));
}

/// As on a full disk, files can be created, renamed and removed, but take no content.
void ForbidContent(bool forbidden) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = forbidden ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Permissions then hold for the superuser too.
void GiveUpOverridingPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, capabilities);
    capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, capabilities);
}

/// `obstruct(true)` makes every save fail, and `obstruct(false)` undoes that.
void PlayObstructed(const Rehearsal& rehearsal, const fs::path& folder,
                    const std::function<void(bool)>& obstruct) {
    WriteFiles(folder, rehearsal.saves);
    obstruct(true);
    try {
        Session session(folder, Seed, Session::Course::Tour);
        Require(PlayOn(session, rehearsal) == 1, "the game does not complain");
    } catch (const std::exception&) {
        obstruct(false);
        throw;
    }
    obstruct(false);
    SaveFiles left = ReadFiles(folder);
    for (const auto& [name, content] : rehearsal.saves)
        Require(left[name] == content, name + " is not intact");
}

}  // namespace

bool AttackWithBadDisks(const TrialPlan& plan) {
    const Rehearsal rehearsal;
    TrialPlan everyN = plan;
    everyN.count = std::min<int>(plan.count, (rehearsal.operations - plan.first) / plan.step + 1);
    const TrialPlan once{.verbose = plan.verbose};

    bool sound = RunTrials("Nth operation fails", everyN, [&](int nth, const fs::path& folder) {
        FailOperation(rehearsal, nth, false, folder);
    });
    sound &= RunTrials("Nth and later operations fail", everyN,
                       [&](int nth, const fs::path& folder) { FailOperation(rehearsal, nth, true, folder); });
    sound &= RunTrials("Full disk", once, [&](int, const fs::path& folder) {
        PlayObstructed(rehearsal, folder, ForbidContent);
    });
    sound &= RunTrials("Read-only folder", once, [&](int, const fs::path& folder) {
        GiveUpOverridingPermissions();
        PlayObstructed(rehearsal, folder, [&](bool readOnly) {
            fs::permissions(folder, fs::perms::owner_write,
                            readOnly ? fs::perm_options::remove : fs::perm_options::add);
        });
    });
    return sound;
}
