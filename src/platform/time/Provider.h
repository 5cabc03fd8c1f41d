#pragma once

#include <functional>

#include "platform/core/Errors.h"

template <class Signature>
class Provider;

/// A slot for one function, which its owner assigns and others call. The last assignment wins.
template <class Result, class... Arguments>
class Provider<Result(Arguments...)> {
public:
    Provider& operator=(std::function<Result(Arguments...)> provide) {
        function = std::move(provide);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(function); }
    void Clear() { function = nullptr; }

    Result operator()(Arguments... arguments) const {
        if (!function) throw NullReferenceError("A provider was called before it was assigned");
        const auto running = function;  // The call may reassign or clear the slot.
        return running(arguments...);
    }

private:
    std::function<Result(Arguments...)> function;
};
