#include "platform/audio/ClipLibrary.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <pthread.h>

#include "platform/audio/synth/SoundRecipe.h"
#include "platform/storage/Assets.h"

namespace {

class Library;
Library& Shared();

/// Recipes are read on the caller's thread, where the assets are, and rendered on the worker's. A process
/// forked while the worker was busy has no worker: it starts its own for what is left.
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
        for (const std::string& name : names)
            if (mustExist || Assets::Has("audio/" + name)) Queue(name, lock);
        StartWorker();
    }

    std::shared_ptr<const AudioClip> Get(const std::string& name) {
        std::unique_lock lock(guard);
        auto found = clips.find(name);
        if (found == clips.end()) {
            lock.unlock();
            Prepare({name}, true);
            lock.lock();
            found = clips.find(name);
        }
        StartWorker();
        made.wait(lock, [&] { return found->second != nullptr; });
        return found->second;
    }

    std::shared_ptr<const AudioClip> TryGet(const std::string& name) {
        {
            const std::scoped_lock lock(guard);
            if (const auto found = clips.find(name); found != clips.end()) return found->second;
        }
        Prepare({name});
        return nullptr;
    }

private:
    struct Job {
        std::string name;
        SoundRecipe recipe;
    };

    /// With the guard held.
    void Queue(const std::string& name, std::unique_lock<std::mutex>& lock) {
        if (clips.contains(name)) return;
        lock.unlock();
        SoundRecipe recipe = Assets::Load("audio/" + name).As<SoundRecipe>();
        lock.lock();
        if (clips.try_emplace(name).second) queue.push_back({name, std::move(recipe)});
    }

    /// With the guard held.
    void StartWorker() {
        if (queue.empty() || running) return;
        if (worker && worker->joinable()) worker->join();
        running = true;
        worker = std::make_unique<std::jthread>([this](std::stop_token stop) { Work(stop); });
    }

    // A job leaves the queue only when its clip is made, so that a forked process makes it again.
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(guard);
        while (!queue.empty() && !stop.stop_requested()) {
            const Job job = queue.front();
            lock.unlock();
            auto clip = std::make_shared<const AudioClip>(AudioClip{job.name, job.recipe.Render(stop)});
            lock.lock();
            if (stop.stop_requested()) break;
            clips[job.name] = std::move(clip);
            queue.pop_front();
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
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;  ///< Empty until made.
    std::deque<Job> queue;
    bool running = false;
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

}  // namespace ClipLibrary
