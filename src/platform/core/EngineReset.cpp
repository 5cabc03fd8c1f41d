/*
 * Collects reset functions in a function-local static, built on first use, so namespace-scope
 * constructors can register in any order.
 */
#include "platform/core/EngineReset.h"

#include <vector>

namespace {

std::vector<EngineReset::Reset>& Resets() {
    static std::vector<EngineReset::Reset> resets;
    return resets;
}

}  // namespace

EngineReset::EngineReset(Reset reset) {
    Resets().push_back(reset);
}

void EngineReset::RunAll() {
    for (const Reset reset : Resets()) reset();
}
