#pragma once

#include <coroutine>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>

namespace Varnook {

/// A range whose elements a coroutine yields on demand. It can be walked once.
template <class T>
class Generator : public std::ranges::view_base {
public:
    struct promise_type {
        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(const T& value) {
            current = std::addressof(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        const T* current = nullptr;  ///< Lives in the coroutine until it is resumed.
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct Iterator {
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        const T& operator*() const { return *coroutine.promise().current; }
        Iterator& operator++() {
            coroutine.resume();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return coroutine.done(); }

        Handle coroutine;
    };

    Generator(Generator&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Generator& operator=(Generator&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Generator() {
        if (coroutine) coroutine.destroy();
    }

    /// Where the walk stands: a second call does not start it again.
    Iterator begin() {
        if (!coroutine.done() && !coroutine.promise().current) coroutine.resume();
        return {coroutine};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit Generator(Handle handle) : coroutine(handle) {}

    Handle coroutine;
};

}  // namespace Varnook
