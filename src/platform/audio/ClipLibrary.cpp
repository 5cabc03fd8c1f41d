#include "platform/audio/ClipLibrary.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/audio/synth/SoundRecipe.h"
#include "platform/storage/Assets.h"

namespace {

/// Recipes are read on the caller's thread, where the assets are, and rendered on the worker's.
class Library {
public:
    ~Library() {
        if (worker.joinable()) {
            worker.request_stop();
            worker.join();
        }
    }

    /// Those without a recipe are left for `Get` to report.
    void Prepare(const std::vector<std::string>& names, bool mustExist = false) {
        std::unique_lock lock(guard);
        for (const std::string& name : names)
            if (mustExist || Assets::Has("audio/" + name)) Queue(name, lock);
        if (!queue.empty() && !running) {
            if (worker.joinable()) worker.join();
            running = true;
            worker = std::jthread([this](std::stop_token stop) { Work(stop); });
        }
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

    void Queue(const std::string& name, std::unique_lock<std::mutex>& lock) {
        if (clips.contains(name)) return;
        lock.unlock();
        SoundRecipe recipe = Assets::Load("audio/" + name).As<SoundRecipe>();
        lock.lock();
        if (clips.try_emplace(name).second) queue.push_back({name, std::move(recipe)});
    }

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(guard);
        while (!queue.empty() && !stop.stop_requested()) {
            const Job job = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            auto clip = std::make_shared<const AudioClip>(AudioClip{job.name, job.recipe.Render(stop)});
            lock.lock();
            clips[job.name] = std::move(clip);
            made.notify_all();
        }
        running = false;
    }

    std::mutex guard;
    std::condition_variable made;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;  ///< Empty until made.
    std::deque<Job> queue;
    bool running = false;
    std::jthread worker;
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
