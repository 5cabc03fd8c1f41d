#pragma once

#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "foundation/collections/Generator.h"

namespace Varnook {

/// A range that starts a fresh coroutine on every walk, so that it can be walked any number of times and
/// each walk reads its source again from the beginning. `Start` returns a `Generator`.
template <class Start>
class Replayable : public std::ranges::view_base {
    using Walk = std::invoke_result_t<const Start&>;

public:
    using Element = std::ranges::range_value_t<Walk>;

    class Iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        const Element& operator*() const { return *at; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return at == std::default_sentinel; }

        /// Owns the coroutine in which `at` stands, for as long as any copy lives.
        std::shared_ptr<Walk> walk;
        std::ranges::iterator_t<Walk> at;
    };

    explicit Replayable(Start start) : start(std::make_shared<const Start>(std::move(start))) {}

    Iterator begin() const {
        auto walk = std::make_shared<Walk>((*start)());
        auto at = walk->begin();
        return {std::move(walk), at};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    /// Shared, so that copies of the range can be assigned, as a view's must.
    std::shared_ptr<const Start> start;
};

/// Gives `walk` the source, shared with every walk, so a temporary source lives as long as the last of them.
template <class Range, class Walk>
auto Replay(Range&& sequence, Walk walk) {
    auto source = std::make_shared<std::views::all_t<Range>>(std::views::all(std::forward<Range>(sequence)));
    return Replayable([source = std::move(source), walk = std::move(walk)] { return walk(source); });
}

}  // namespace Varnook
