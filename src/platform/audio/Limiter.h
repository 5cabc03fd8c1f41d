#pragma once

#include <array>
#include <span>

/// Keeps a mix below full scale without distorting it: it looks a little ahead, lowers the gain before a
/// peak arrives and raises it again slowly.
class Limiter {
public:
    /// Peaks above it are turned down to it.
    static constexpr float Threshold = 0.7f;
    /// Nothing passes above it, however sudden.
    static constexpr float Ceiling = 0.95f;

    /// In place.
    void Process(std::span<float> samples);
    /// When only silence has come in for a while: processing more silence would give silence.
    bool IsIdle() const { return quietSamples >= Lookahead && gain == 1; }
    /// The factor it applies now, 1 when it lets everything through.
    float Gain() const { return gain; }

private:
    static constexpr int Lookahead = 64;  ///< Samples, about a millisecond and a half.

    std::array<float, Lookahead> delayed{};
    int place = 0;
    float needed = 1;  ///< The gain the loudest recent sample asks for.
    float gain = 1;
    int quietSamples = Lookahead;  ///< In a row, up to now.
};
