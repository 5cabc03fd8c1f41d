#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class DataFolder;

/// Writes one file of the data folder on a thread of its own, so that no frame waits for a sync. Content
/// still waiting is replaced by newer content.
class BackgroundWriter {
public:
    BackgroundWriter(DataFolder& dataFolder, std::string fileName);

    /// Takes the content, and leaves in its place the storage of earlier content, to be refilled: the
    /// same few strings go round, so that a save made often allocates nothing once they are big enough.
    void Submit(std::string& content);
    void WaitUntilIdle();

private:
    void Run(const std::stop_token& stop);

    DataFolder& folder;
    std::string name;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::string waiting;
    bool hasWaiting = false;
    std::string inHand;  ///< What the thread writes; only it touches this.
    bool writing = false;
    std::jthread thread;  ///< Last, so that it ends before the rest goes.
};
