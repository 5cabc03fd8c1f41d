#pragma once

#include <string_view>

namespace Varnook {

/// A note on a class for authoring tools to show. It does nothing at run time.
struct ClassTooltip {
    const std::string_view description;
};

}  // namespace Varnook
