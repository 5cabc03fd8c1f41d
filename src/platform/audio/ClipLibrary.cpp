#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <pthread.h>

#include "platform/audio/synth/SoundRecipe.h"
#include "platform/core/MessageLog.h"
#include "platform/storage/Assets.h"

namespace {

/// A frame at 60 a second.
constexpr std::chrono::milliseconds GamePatience{16};

class Library;
Library& Shared();

/// Recipes are read on the caller's thread, where the assets are, and rendered on the worker's. A process
/// forked while the worker was busy has no worker: it starts its own for what is left. What fails on the
/// worker is told on the main thread, the next time the clip is asked for, since the log is the main
/// thread's.
class Library {
public:
    Library() {
        pthread_atfork([] { Shared().guard.lock(); }, [] { Shared().guard.unlock(); },
                       [] { Shared().ForgetWorker(); });
    }
    ~Library() {
        if (worker && worker->joinable()) {
            worker->request_stop();
            worker->join();
        }
    }

    /// Those without a recipe are left for `Get` to report.
    void Prepare(const std::vector<std::string>& names, bool mustExist = false) {
        std::unique_lock lock(guard);
        ForgetAnOldFolder();
        for (const std::string& name : names)
            if (mustExist || Assets::Has("audio/" + name)) Queue(name, lock);
        StartWorker();
    }

    std::shared_ptr<const AudioClip> Get(const std::string& name) {
        std::unique_lock lock(guard);
        ForgetAnOldFolder();
        if (!entries.contains(name)) {
            lock.unlock();
            Prepare({name}, true);
            lock.lock();
        }
        Entry& entry = entries.at(name);
        HurryOn(name);
        StartWorker();
        // Once a wait has run out, the next waits only after the worker has made something, so that many
        // sounds asked for in one frame hold it no longer than one.
        const auto ready = [&] { return entry.clip || entry.failed; };
        if (!ready() && !tired) tired = !made.wait_for(lock, patience, ready);
        Tell(entry);
        return entry.clip;
    }

    std::shared_ptr<const AudioClip> TryGet(const std::string& name) {
        {
            const std::scoped_lock lock(guard);
            ForgetAnOldFolder();
            if (const auto found = entries.find(name); found != entries.end()) {
                Tell(found->second);
                return found->second.clip;
            }
        }
        Prepare({name});
        return nullptr;
    }

    void Refuse(const std::string& name, std::string_view problem) {
        const std::scoped_lock lock(guard);
        ForgetAnOldFolder();
        Entry& entry = entries[name];
        Fail(entry, problem);
        entry.clip = nullptr;
        Tell(entry);
    }

    void SetPatience(std::chrono::milliseconds wait) {
        const std::scoped_lock lock(guard);
        patience = wait;
        tired = false;
    }

private:
    struct Job {
        std::string name;
        SoundRecipe recipe;
        std::uint64_t folder;  ///< `Assets::FolderChanges` when it was read.
    };
    struct Entry {
        std::shared_ptr<const AudioClip> clip;  ///< None until made.
        bool failed = false;
        bool told = false;
        std::string problem;
    };

    /// The first fault is the one told.
    static void Fail(Entry& entry, std::string_view problem) {
        if (std::exchange(entry.failed, true)) return;
        entry.problem = problem;
    }

    /// With the guard held, on the main thread.
    static void Tell(Entry& entry) {
        if (!entry.failed || std::exchange(entry.told, true)) return;
        MessageLog::Error(fmt::format("A sound is silent, for {}", entry.problem));
    }

    /// With the guard held.
    void Queue(const std::string& name, std::unique_lock<std::mutex>& lock) {
        if (entries.contains(name)) return;
        lock.unlock();
        std::optional<SoundRecipe> recipe;
        std::string problem;
        try {
            recipe = Assets::Load("audio/" + name).As<SoundRecipe>();
        } catch (const std::exception& error) {
            problem = error.what();
        }
        lock.lock();
        const auto [entry, added] = entries.try_emplace(name);
        if (!added) return;
        if (recipe) {
            queue.push_back({name, std::move(*recipe), folder});
        } else {
            Fail(entry->second, problem);
            Tell(entry->second);
        }
    }

    /// With the guard held: what came from another assets folder is let go of. The worker finishes the clip
    /// in hand, and keeps it no longer.
    void ForgetAnOldFolder() {
        if (folder == Assets::FolderChanges()) return;
        folder = Assets::FolderChanges();
        entries.clear();
        queue.erase(queue.begin() + (running && !queue.empty() ? 1 : 0), queue.end());
        tired = false;
    }

    /// With the guard held: a clip that is waited for is made next.
    void HurryOn(const std::string& name) {
        // The worker is making the front one, which stays in the queue until it is made.
        const auto from = queue.begin() + (running && !queue.empty() ? 1 : 0);
        const auto found = std::find_if(from, queue.end(), [&](const Job& job) { return job.name == name; });
        if (found != queue.end()) std::rotate(from, found, found + 1);
    }

    /// With the guard held.
    void StartWorker() {
        if (queue.empty() || running) return;
        if (worker && worker->joinable()) worker->join();
        running = true;
        worker = std::make_unique<std::jthread>([this](std::stop_token stop) { Work(stop); });
    }

    // A job leaves the queue only when its clip is made, so that a forked process makes it again. A clip that
    // cannot be made, whatever the reason, only stays silent.
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(guard);
        while (!queue.empty() && !stop.stop_requested()) {
            const Job job = queue.front();
            lock.unlock();
            std::shared_ptr<const AudioClip> clip;
            std::string problem;
            try {
                // The rendered floats last only while they are converted into the clip. What a stop cut short
                // is never wanted, so a closing game does not wait while it is converted.
                const std::vector<float> rendered = job.recipe.Render(stop);
                if (!stop.stop_requested()) clip = std::make_shared<const AudioClip>(job.name, rendered);
            } catch (const std::exception& error) {
                problem = fmt::format("assets/audio/{}.json could not be made: {}", job.name, error.what());
            }
            lock.lock();
            if (stop.stop_requested()) break;
            if (job.folder == folder) {
                Entry& entry = entries[job.name];
                if (clip && !entry.failed)
                    entry.clip = std::move(clip);
                else
                    Fail(entry, problem);
            }
            queue.pop_front();
            tired = false;
            made.notify_all();
        }
        running = false;
    }

    /// In a forked child, whose copy of the guard the fork left held: the worker's thread is not there, so
    /// its handle is let go of without a join.
    void ForgetWorker() {
        static_cast<void>(worker.release());
        running = false;
        guard.unlock();
    }

    std::mutex guard;
    std::condition_variable made;
    std::map<std::string, Entry, std::less<>> entries;
    std::deque<Job> queue;
    bool running = false;
    bool tired = false;  ///< A wait has run out, and nothing has been made since.
    std::chrono::milliseconds patience = GamePatience;
    std::uint64_t folder = Assets::FolderChanges();
    std::unique_ptr<std::jthread> worker;
};

Library& Shared() {
    static Library library;
    return library;
}

}  // namespace

namespace ClipLibrary {

void Prepare(const std::vector<std::string>& names) {
    Shared().Prepare(names);
}

std::shared_ptr<const AudioClip> Get(const std::string& name) {
    return Shared().Get(name);
}

std::shared_ptr<const AudioClip> TryGet(const std::string& name) {
    return Shared().TryGet(name);
}

void Refuse(const std::string& name, std::string_view problem) {
    Shared().Refuse(name, problem);
}

void SetPatience(std::chrono::milliseconds patience) {
    Shared().SetPatience(patience);
}

}  // namespace ClipLibrary
