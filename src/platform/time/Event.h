#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/scene/Entity.h"

/// Lets a class that is not a component own event handlers, which are never called once it has gone.
class EventOwner {
public:
    EventOwner() = default;
    /// A copy owns none of the original's handlers.
    EventOwner(const EventOwner&) {}
    EventOwner& operator=(const EventOwner&) { return *this; }

    std::shared_ptr<LifeCell> Life() const { return life; }

private:
    std::shared_ptr<LifeCell> life = std::make_shared<LifeCell>();
};

/// A multicast event. Handlers run in the order attached, from a snapshot taken at the raise; one whose
/// owner (a component or an `EventOwner`) has been destroyed is skipped.
template <class... Arguments>
class Event {
public:
    /// Attaching the same method twice calls it twice.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Attach(Owner* owner, Method method) {
        Add({owner->Life(), true, KeyOf(method),
             [owner, method](Arguments... arguments) { (owner->*method)(arguments...); }});
    }

    /// A function that stays attached until its owner goes or `DetachAll`.
    template <class Owner, std::invocable<Arguments...> Function>
    requires(!std::is_member_function_pointer_v<Function>) void Attach(Owner* owner, Function function) {
        Add({owner->Life(), true, {}, std::move(function)});
    }

    /// A function that stays attached until `Clear`.
    void Attach(std::function<void(Arguments...)> function) { Add({{}, false, {}, std::move(function)}); }

    /// Removes the latest attachment of that method, if there is one.
    template <class Owner, class Method>
    void Detach(Owner* owner, Method method) {
        if (!handlers) return;
        const auto life = owner->Life();
        Handlers& list = Writable();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& handler) {
            return handler->method == KeyOf(method) && handler->BelongsTo(life);
        });
        if (found != list.rend()) list.erase(std::next(found).base());
    }

    template <class Owner>
    void DetachAll(Owner* owner) {
        std::erase_if(Writable(),
                      [life = owner->Life()](const auto& handler) { return handler->BelongsTo(life); });
    }

    void Clear() { handlers.reset(); }

    int HandlerCount() const {
        if (!handlers) return 0;
        return static_cast<int>(
            std::ranges::count_if(*handlers, [](const auto& handler) { return handler->IsLive(); }));
    }
    bool HasHandlers() const { return HandlerCount() > 0; }

    void Raise(Arguments... arguments) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) {
            if (handler->IsLive()) handler->call(arguments...);
        }
    }

private:
    /// The bytes of a pointer to a member function.
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Handler {
        bool IsLive() const {
            const auto life = owner.lock();
            return !owned || (life && life->alive);
        }
        bool BelongsTo(const std::shared_ptr<LifeCell>& life) const {
            return !owner.owner_before(life) && !life.owner_before(owner);
        }

        std::weak_ptr<LifeCell> owner;
        bool owned;
        MethodKey method;
        std::function<void(Arguments...)> call;
    };
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        return std::bit_cast<MethodKey>(method);
    }

    /// The list, copied first if a raise is reading it.
    Handlers& Writable() {
        if (handlers.use_count() != 1)
            handlers = std::make_shared<Handlers>(handlers ? *handlers : Handlers());
        return *handlers;
    }

    void Add(Handler handler) {
        Handlers& list = Writable();
        if (list.size() == list.capacity())
            std::erase_if(list, [](const auto& old) { return !old->IsLive(); });
        list.push_back(std::make_shared<const Handler>(std::move(handler)));
    }

    std::shared_ptr<Handlers> handlers;
};
