#pragma once

#include <cstdint>

#include "platform/core/Random.h"
#include "players/Finger.h"

/// A scripted player. It may read the scene, but acts only through its finger, and its chance is its own.
class Robot {
public:
    explicit Robot(std::uint64_t seed) : chance(~seed) {}
    virtual ~Robot() = default;

    /// Once after every frame.
    virtual void Act() = 0;

protected:
    Finger finger;
    RandomGenerator chance;
};
