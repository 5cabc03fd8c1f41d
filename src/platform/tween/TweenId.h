#pragma once

#include <string>

#include "platform/scene/Ref.h"

/// What tweens are killed by: a number, a name, or both. An object, a component or a transform stands
/// for its `Id()`. A default identifier matches nothing.
struct TweenId {
    TweenId() = default;
    TweenId(int id) : number(id) {}
    TweenId(const char* text) : name(text) {}
    TweenId(std::string text) : name(std::move(text)) {}

    template <class Owner>
    requires requires(const Owner& owner) { owner.Life(); }
    TweenId(const Owner& owner) : number(owner.Id()) {}
    template <class Owner>
    TweenId(const Ref<Owner>& owner) : number(owner->Id()) {}

    /// One of several that belong to the same owner: `TweenId("Roll", body)`.
    TweenId(std::string text, const TweenId& owner)
        : name(std::move(text) + owner.name), number(owner.number) {}

    bool operator==(const TweenId&) const = default;

    std::string name;
    int number = 0;
};
