#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/scene/Entity.h"

[[noreturn]] void ThrowEmptyHandle();

/// A handle to an object, a transform, a component or one of a component's interfaces. `T` may be
/// incomplete where the handle is only stored.
///
/// Once the target is destroyed the handle tests false, but it still compares by identity and `->`
/// still reads the target's fields, until the scene unloads. `->` on an empty handle throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<LifeCell> life, T* pointer)
        : cell(pointer ? std::move(life) : nullptr), target(pointer) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer)
        : cell(pointer ? pointer->Life() : nullptr), target(pointer) {}

    template <class U>
    requires(requires(U& part) { part.Life(); } && std::convertible_to<U*, T*>) Ref(U& part) : Ref(&part) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : cell(other.cell), target(other.Readable()) {}

    explicit operator bool() const { return cell && cell->alive; }
    /// The target while it lives, otherwise null.
    T* Get() const { return *this ? target : nullptr; }

    T* operator->() const {
        T* readable = Readable();
        if (!readable) ThrowEmptyHandle();
        return readable;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return {cell, dynamic_cast<U*>(Readable())};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return cell == other.cell;
    }
    bool operator==(const T* pointer) const { return Readable() == pointer; }
    /// Deleted because it would hide the difference between empty and destroyed: test the handle.
    bool operator==(std::nullptr_t) const = delete;

    const std::shared_ptr<LifeCell>& Cell() const { return cell; }

private:
    template <class U>
    friend class Ref;

    T* Readable() const { return cell && cell->entity ? target : nullptr; }

    std::shared_ptr<LifeCell> cell;
    T* target = nullptr;
};
