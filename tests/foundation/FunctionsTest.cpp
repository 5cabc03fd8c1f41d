/*
 * Checks the helpers that call, poll, count or dispose things that may be absent, and where each
 * falls back or throws. The callbacks write to local counters, so the tests can tell which ones
 * ran. Bell supplies a static event and two other static fields that are looked up by name.
 */
#include <gtest/gtest.h>

#include "foundation/functions/ActionExt.h"
#include "foundation/functions/DelegateExt.h"
#include "foundation/functions/FuncExt.h"
#include "foundation/functions/IDisposableExt.h"
#include "foundation/ui/UiEventExt.h"

using namespace Varnook;

namespace {

class Bell {
public:
    // DelegateExt::GetLength finds fields through this list, so a field left out of it would be
    // unknown there. Being a member, it can also expose the private ones, and DoorBell inherits
    // it.
    static std::vector<DelegateExt::StaticField> StaticFields() {
        return {{"rung", rung}, {"unset", unset}, {"pitch", pitch}};
    }

    static inline Event<> rung;

private:
    static inline std::function<void()> unset;
    static inline int pitch = 440;
};

class DoorBell : public Bell {};

TEST(OptionalCallbacks, AnEmptyOneFallsBack) {
    int total = 0;
    const std::function<void(int, int)> add = [&](int first, int second) { total += first + second; };
    const decltype(add) empty;
    // The sum shows which calls ran: 1 + 2 gives 3, then 10 + 10 gives 23, and the fallback for
    // the empty callback adds 100 to reach 123.
    ActionExt::Call(add, 1, 2);
    ActionExt::Call(empty, 1, 2);
    ActionExt::CallOrDefault(add, 10, 10, nullptr);
    ActionExt::CallOrDefault(empty, 0, 0, [&] { total += 100; });
    EXPECT_EQ(total, 123);
    // A null fallback did no harm above while the callback was present; it throws once it is
    // needed.
    EXPECT_THROW(ActionExt::CallOrDefault(empty, 0, 0, nullptr), NullReferenceError);

    EXPECT_EQ(FuncExt::Call(std::function<int(int)>(), 1, 7), 7);
    // Without a stated default, an empty function yields 0.
    EXPECT_EQ(FuncExt::Call(std::function<int(int)>(), 1), 0);
    EXPECT_EQ(FuncExt::Call(std::function<int(int)>(std::negate()), 1, 7), -1);
}

TEST(OptionalCallbacks, PollsStopAtTheDecidingAnswer) {
    int laterCalls = 0;
    // The first subscriber returns its argument and so decides both early polls: false ends All
    // and true ends Any. The second one counts its calls, which must stay at 0 until a poll needs
    // it.
    const FuncExt::MulticastPredicate<bool> subscribers = {std::identity(),
                                                           [&](bool) { return ++laterCalls > 0; }};
    EXPECT_FALSE(FuncExt::All(subscribers, false));
    EXPECT_TRUE(FuncExt::Any(subscribers, true));
    EXPECT_EQ(laterCalls, 0);
    EXPECT_TRUE(FuncExt::All(subscribers, true));
    EXPECT_EQ(MulticastDelegateExt::GetLength(subscribers), 2);
    // A poll without subscribers throws instead of giving an answer such as true for All.
    EXPECT_THROW(FuncExt::All(FuncExt::MulticastPredicate<bool>(), true), NullReferenceError);
    EXPECT_THROW(FuncExt::Any(FuncExt::MulticastPredicate<bool>(), true), NullReferenceError);
}

TEST(OptionalCallbacks, SubscribersAreCountedByFieldName) {
    // SetListener replaces whatever was there and AddListener appends, so the count goes to 2 here
    // and back to 1 after the next SetListener.
    UiEventExt::SetListener(Bell::rung, [] {});
    UiEventExt::AddListener(Bell::rung, [] {});
    EXPECT_EQ(DelegateExt::GetLength<DoorBell>("rung"), 2);
    UiEventExt::SetListener(Bell::rung, [] {});
    EXPECT_EQ(DelegateExt::GetLength<Bell>("rung"), 1);
    EXPECT_EQ(DelegateExt::GetLength<Bell>("unset"), 0);
    // A listed field that is no delegate counts as 0, while a name that is not listed throws.
    EXPECT_EQ(DelegateExt::GetLength<Bell>("pitch"), 0);
    EXPECT_THROW(DelegateExt::GetLength<Bell>("clapper"), ArgumentError);

    const Event<>* missing = nullptr;
    EXPECT_TRUE(MulticastDelegateExt::IsNullOrEmpty(missing));
    EXPECT_THROW(MulticastDelegateExt::GetLength(missing), NullReferenceError);
}

TEST(OptionalCallbacks, OnlyAPresentResourceIsDisposed) {
    struct Resource {
        void Dispose() { open = false; }
        bool open = true;
    } resource;
    auto owned = std::make_unique<int>();
    IDisposableExt::DisposeIfNotNull(static_cast<Resource*>(nullptr));
    IDisposableExt::DisposeIfNotNull(&resource);
    // For a smart pointer, disposing means emptying it, so owned must be null afterwards.
    IDisposableExt::DisposeIfNotNull(owned);
    EXPECT_FALSE(resource.open || owned);
}

}  // namespace
