#include "SteadyFrames.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <dlfcn.h>
#include <execinfo.h>

#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace {

thread_local bool counting = false;
std::size_t allocations = 0;

/// How far up the stack a call is looked for in the driver. The driver's string and container code may
/// run from this program's own copies of the library templates, so the direct caller is not enough.
constexpr int CallersSearched = 12;

/// Mesa compiles with LLVM, which is written in C++. The rest of a driver allocates with `malloc`.
bool IsInDriver(void* code) {
    Dl_info library{};
    return dladdr(code, &library) &&
           (std::strstr(library.dli_fname, "libLLVM") || std::strstr(library.dli_fname, "_dri.so"));
}

bool IsCalledByDriver() {
    void* callers[CallersSearched];
    const int found = backtrace(callers, CallersSearched);
    return std::any_of(callers, callers + found, IsInDriver);
}

/// The first `backtrace` loads the unwinder, which must not happen inside a counted frame.
[[maybe_unused]] const bool unwinderLoaded = [] {
    void* caller = nullptr;
    return backtrace(&caller, 1) > 0;
}();

/// What must be the same before and after a steady frame.
struct Census {
    Census() {
        for (const auto& object : Scene::Objects()) {
            if (!object->IsActiveInHierarchy()) continue;  // Pooled things come and go by this.
            identifiers.push_back(object->Id());
            for (const auto& component : object->Components()) identifiers.push_back(component->Id());
        }
        for (const auto& label : Scene::FindAll<Text>()) texts.push_back(label->text);
    }
    bool operator==(const Census&) const = default;

    std::vector<int> identifiers;
    std::vector<std::string> texts;
};

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t bytes) {
    if (counting && !IsCalledByDriver()) ++allocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

void SteadyFrames::Watch(const std::function<void()>& runFrame) {
    const Census before;
    allocations = 0;
    counting = true;
    runFrame();
    counting = false;
    if (Census() != before) return;
    const std::int64_t frame = Clock::Current().FrameCount();
    if (std::exchange(lastQuietFrame, frame) != frame - 1) return;

    ++steady;
    if (allocations > 0) ++allocating;
    most = std::max(most, allocations);
}
