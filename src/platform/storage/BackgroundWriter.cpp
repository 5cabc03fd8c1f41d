/*
 * Passes content from the caller to a writing thread by swapping strings under a mutex.
 */
#include "platform/storage/BackgroundWriter.h"

#include <utility>

#include "platform/storage/DataFolder.h"

BackgroundWriter::BackgroundWriter(DataFolder& dataFolder, std::string fileName)
    : folder(dataFolder), name(std::move(fileName)), thread([this](std::stop_token stop) { Run(stop); }) {}

void BackgroundWriter::Submit(std::string& content) {
    const std::scoped_lock lock(mutex);
    waiting.swap(content);
    hasWaiting = true;
    changed.notify_all();
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    // Both flags count, since `hasWaiting` is cleared before the write begins.
    changed.wait(lock, [this] { return !hasWaiting && !writing; });
}

void BackgroundWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request this still returns true while content waits, so the last submission is
    // written before the thread ends.
    while (changed.wait(lock, stop, [this] { return hasWaiting; })) {
        inHand.swap(waiting);
        hasWaiting = false;
        writing = true;
        // Unlocked so that `Submit` need not wait for the disk.
        lock.unlock();
        folder.Write(name, inHand);
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}
