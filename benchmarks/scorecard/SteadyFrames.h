#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

/// Counts the calls of `operator new` in steady frames: those in which no object or component comes or goes
/// and no text changes. The frame before must have been watched and have been like that too, because a new
/// body enters the solver only at its first fixed step. The graphics driver's own calls are left out.
class SteadyFrames {
public:
    void Watch(const std::function<void()>& runFrame);

    int Count() const { return steady; }
    int CountThatAllocated() const { return allocating; }
    std::size_t MostAllocations() const { return most; }

private:
    std::int64_t lastQuietFrame = -1;
    int steady = 0;
    int allocating = 0;
    std::size_t most = 0;
};
