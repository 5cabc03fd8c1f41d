#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

/// Keeps the records of ended work, so that work started in a steady frame reuses one in place of
/// allocating. A `Record` has `Reset()`, which makes it as new and lets go of whatever its work held, and
/// a `std::uint32_t generation` that counts its uses; the pool calls and counts as each comes back.
template <class Record>
class RecordPool {
public:
    /// Appends a record, reused or new, to the work `running`, and returns it.
    const std::shared_ptr<Record>& AddTo(std::vector<std::shared_ptr<Record>>& running) {
        if (spare.empty()) {
            // Room for every record there is in both lists, made only when a record is.
            if (spare.capacity() < ++made) spare.reserve(2 * made);
            if (running.capacity() < made) running.reserve(2 * made);
            return running.emplace_back(std::make_shared<Record>());
        }
        running.push_back(std::move(spare.back()));
        spare.pop_back();
        return running.back();
    }

    /// Moves the records for which `hasEnded` is true out of `running`, whose order is kept, into the pool.
    template <class Predicate>
    void TakeBackEnded(std::vector<std::shared_ptr<Record>>& running, Predicate hasEnded) {
        auto kept = running.begin();
        for (auto& record : running) {
            if (hasEnded(*record)) {
                GiveBack(std::move(record));
            } else {
                if (&*kept != &record) *kept = std::move(record);
                ++kept;
            }
        }
        running.erase(kept, running.end());
    }

private:
    void GiveBack(std::shared_ptr<Record> record) {
        record->Reset();
        ++record->generation;
        spare.push_back(std::move(record));
    }

    std::vector<std::shared_ptr<Record>> spare;
    std::size_t made = 0;
};

/// Names one use of a pooled record. It locks to nothing once the record has gone or been reused.
template <class Record>
class PooledHandle {
public:
    PooledHandle() = default;
    explicit PooledHandle(const std::shared_ptr<Record>& use) : record(use), generation(use->generation) {}

    std::shared_ptr<Record> Lock() const {
        std::shared_ptr<Record> locked = record.lock();
        if (!locked || locked->generation != generation) return nullptr;
        return locked;
    }

private:
    std::weak_ptr<Record> record;
    std::uint32_t generation = 0;
};
