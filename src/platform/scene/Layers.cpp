/*
 * Finds a layer's number by its exact, case-sensitive name in a fixed table.
 */
#include "platform/scene/Layers.h"

#include <utility>

int Layers::FromName(std::string_view name) {
    static constexpr std::pair<std::string_view, int> Names[] = {{"Default", Default},
                                                                 {"TransparentFX", TransparentFx},
                                                                 {"Ignore Raycast", IgnoreRaycast},
                                                                 {"Water", Water},
                                                                 {"UI", Ui},
                                                                 {"Ground", Ground},
                                                                 {"Debris", Debris}};
    for (const auto& [known, layer] : Names) {
        if (known == name) return layer;
    }
    // Test for this before calling Mask, which accepts it: -1 & 31 is 31, so the mask would be bit
    // 31 and not empty.
    return -1;
}
