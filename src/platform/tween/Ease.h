#pragma once

#include <optional>
#include <string_view>

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash,  ///< Straight to the end value and back again.
};
// clang-format on

/// Shapes the eases that take parameters. What is left out has its usual value.
struct EaseParameters {
    /// Back: how far it overshoots (1.70158). Elastic: the amplitude, at least 1 (1.70158).
    /// Flash: the number of legs there or back (2).
    std::optional<float> overshoot;
    /// Elastic: one swing's share of the whole time (0.3).
    std::optional<float> period;
};

/// The share of the way covered at `time`, which runs from 0 to 1.
float EvaluateEase(Ease ease, float time, const EaseParameters& parameters = {});

/// By the enumerator's name, for assets.
std::optional<Ease> ParseEase(std::string_view name);
