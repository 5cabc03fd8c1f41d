#include "platform/audio/synth/RecipeLimits.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/audio/AudioClip.h"

namespace RecipeLimits {

JsonNode Within(const JsonNode& node, double least, double most) {
    if (!node.Exists()) return node;
    if (node.IsArray() || node.IsObject()) {
        const auto size = static_cast<double>(node.IsArray() ? node.Size() : std::ssize(node.Members()));
        if (size < least || size > most) node.Fail(fmt::format("must hold {} to {} items", least, most));
    } else if (const double number = node.Double(); !(number >= least && number <= most)) {
        node.Fail(fmt::format("must lie between {} and {}", least, most));
    }
    return node;
}

std::size_t Samples(double count) {
    if (!(count >= 0 && count <= (LoopSeconds + ClipSeconds) * AudioClip::SampleRate))
        throw std::length_error(fmt::format("{} samples are beyond any clip", count));
    return static_cast<std::size_t>(count);
}

}  // namespace RecipeLimits
