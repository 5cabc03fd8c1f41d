#pragma once

#include <array>

#include "platform/math/Color.h"

namespace Varnook::ColorExt::MyColors {

/// The CSS keyword colours in alphabetical order, without the duplicates spelt "grey". All are opaque.
extern const std::array<Color, 140> colors;

/// Reseeds the shared generator, as `IEnumerableExt::RandomAt` does.
Color GetRandomColor();

}  // namespace Varnook::ColorExt::MyColors
