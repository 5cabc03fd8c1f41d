#pragma once

#include <string>

namespace Varnook {

/// How a locale writes numbers.
struct Culture {
    /// The same on every device.
    static Culture Invariant() { return {}; }
    static Culture Current();
    /// By a locale name such as "de_DE".
    static Culture Named(const char* localeName);

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

}  // namespace Varnook
