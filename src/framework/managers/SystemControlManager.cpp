/*
 * Classifies the device by the shape and physical size of its screen, both worked out afresh on
 * each call.
 */
#include "framework/managers/SystemControlManager.h"

#include <cmath>

#include "platform/input/Screen.h"

namespace {

constexpr int TallPhoneRatio = 2;
constexpr float LargestPhoneInches = 6.5f;
constexpr float LowPhoneRatioMin = 1.7f;
constexpr float LowPhoneRatioMax = 1.8f;

}  // namespace

bool SystemControlManager::CheckIsIpad() const {
    const auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
    // At 1536 by 2048 and 264 dpi, 2048 < 3072 and the diagonal is 2560 / 264, about 9.7 inches,
    // so this is true.
    return longer < TallPhoneRatio * shorter && DeviceDiagonalSizeInInches() > LargestPhoneInches;
}

bool SystemControlManager::CheckAboveIphone8() const {
    // Assumes an upright screen: 1334 / 750 is about 1.78 and gives false, but 750 / 1334 gives
    // true.
    const double ratio = static_cast<double>(Screen::Height()) / Screen::Width();
    return !(ratio > LowPhoneRatioMin && ratio < LowPhoneRatioMax);
}

float SystemControlManager::DeviceDiagonalSizeInInches() const {
    return static_cast<float>(std::hypot(Screen::Width(), Screen::Height()) / Screen::Dpi());
}
