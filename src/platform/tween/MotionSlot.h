#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <new>

#include "platform/tween/TweenMotion.h"

/// Holds a tween's motion in bytes of its own, so that a reused tween record starts another motion
/// without allocating. Every motion fits, which `Emplace` checks as it compiles.
class MotionSlot {
public:
    MotionSlot() = default;
    MotionSlot(const MotionSlot&) = delete;
    MotionSlot& operator=(const MotionSlot&) = delete;

    template <std::derived_from<TweenMotion> Motion, class... Arguments>
    Motion& Emplace(Arguments&&... arguments) {
        static_assert(sizeof(Motion) <= Capacity && alignof(Motion) <= alignof(std::max_align_t),
                      "A motion has outgrown the slot");
        motion.reset();
        auto* made = new (storage) Motion(std::forward<Arguments>(arguments)...);
        motion.reset(made);
        return *made;
    }
    void Clear() { motion.reset(); }

    TweenMotion* operator->() const { return motion.get(); }

private:
    /// The motion's memory is the slot's; ending its life is all that is left to do.
    struct EndLife {
        void operator()(TweenMotion* ended) const { std::destroy_at(ended); }
    };

    static constexpr std::size_t Capacity = 192;

    alignas(std::max_align_t) std::byte storage[Capacity];
    std::unique_ptr<TweenMotion, EndLife> motion;  ///< Declared last, so that it ends before the storage.
};
