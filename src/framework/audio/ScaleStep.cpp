/*
 * Turns scale steps into semitones and limits how far a sound's random pitch may stray.
 */
#include "framework/audio/ScaleStep.h"

#include <algorithm>
#include <array>

namespace {

/// Semitones of each step of a major scale above its root.
constexpr std::array<int, 7> MajorScale{0, 2, 4, 5, 7, 9, 11};

float OnTheScale(int step) {
    // Rounds down for negative steps, keeping `degree` within 0 to 6: step -1 is octave -1, degree
    // 6, so -1 semitone.
    const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    const int degree = step - 7 * octave;
    return static_cast<float>(12 * octave + MajorScale[static_cast<std::size_t>(degree)]);
}

}  // namespace

float ScaleStep::Semitones(int step, bool climbs) {
    // Climbing to step 16 gives 24 + 2 * 0.5 = 25.
    if (climbs && step > FurthestStep)
        return OnTheScale(FurthestStep) + PastTheTop * static_cast<float>(step - FurthestStep);
    return OnTheScale(std::clamp(step, -FurthestStep, FurthestStep));
}

float ScaleStep::Spread(int step, float spread, bool climbs) {
    if (!climbs) return spread;
    const float here = Semitones(step, true);
    const float gap = std::min(Semitones(step + 1, true) - here, here - Semitones(step - 1, true));
    return std::min(spread, gap / 4);
}
