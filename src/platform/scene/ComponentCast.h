#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"

/// Answers as `dynamic_cast` does whether a component is a `T`, but asks it only once for each concrete
/// class: the answer is kept as the distance from the component's `Component` part to its `T` part,
/// which is the same for every object of one class. A search of the scene asks thousands of times a
/// frame, mostly of components that are not what it seeks. Components live on the game's one thread.
class ComponentCast {
public:
    /// A small number for each concrete class, given when the first of its kind is added.
    template <class Concrete>
    static int SerialOf() {
        static const int serial = nextSerial++;
        return serial;
    }

    /// Null when `component` is null or not a `T`.
    template <class T>
    static T* To(Component* component) {
        if constexpr (std::is_base_of_v<T, Component>) {
            return component;
        } else {
            if (!component) return nullptr;
            using Plain = std::remove_cv_t<T>;
            const std::ptrdiff_t offset = OffsetOf<Plain>(*component);
            if (offset == NotOne) return nullptr;
            return reinterpret_cast<Plain*>(reinterpret_cast<std::byte*>(component) + offset);
        }
    }

private:
    static constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t NotOne = Unknown + 1;

    /// In bytes, or `NotOne`.
    template <class T>
    static std::ptrdiff_t OffsetOf(Component& component) {
        static std::vector<std::ptrdiff_t> byClass;  // By the class's serial.
        const auto serial = static_cast<std::size_t>(component.classSerial);
        if (serial >= byClass.size()) byClass.resize(serial + 1, Unknown);
        std::ptrdiff_t& offset = byClass[serial];
        if (offset == Unknown) offset = Measure<T>(component);
        return offset;
    }

    template <class T>
    static std::ptrdiff_t Measure(Component& component) {
        auto* match = dynamic_cast<T*>(&component);
        if (!match) return NotOne;
        return reinterpret_cast<std::byte*>(match) - reinterpret_cast<std::byte*>(&component);
    }

    static inline int nextSerial = 0;
};
