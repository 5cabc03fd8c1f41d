#pragma once

#include <array>
#include <memory>

#include "platform/core/EngineService.h"

enum class HapticImpact { Soft, Medium, Heavy };

/// Short taps of the device's vibration motor, where it has one.
class Haptics : public EngineService<Haptics> {
public:
    explicit Haptics(bool useDevice);
    ~Haptics();

    static void Play(HapticImpact impact);
    /// On at start-up.
    static void SetEnabled(bool on) { Current().enabled = on; }
    static bool IsEnabled() { return Current().enabled; }
    /// How many such taps were played while enabled.
    static int PlayedCount(HapticImpact impact) {
        return Current().played.at(static_cast<std::size_t>(impact));
    }

private:
    class Motor;

    std::unique_ptr<Motor> motor;
    std::array<int, 3> played{};
    bool enabled = true;
};
