// Measures the figures that the game is held to, and writes them to bench.json beside this program.
// `scorecard crowd waves` takes only those measures, and writes nothing.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include <fmt/core.h>

#include "Measures.h"
#include "Scorecard.h"

namespace {

void Measure(const std::set<std::string_view>& chosen) {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Scorecard card;
    // The campaign comes first, while this process is small: a child starts from its parent's peak memory.
    const std::pair<std::string_view, std::function<void()>> measures[] = {{"campaign", [&] { MeasureCampaign(card, programs); }},
                                                                           {"startup", [&] { MeasureStartup(card, programs); }},
                                                                           {"crowd", [&] { MeasureUndrawnCrowd(card); }},
                                                                           {"drawn-crowd", [&] { MeasureDrawnCrowd(card); }},
                                                                           {"waves", [&] { MeasureOrdinaryWaves(card); }},
                                                                           {"chapter", [&] { MeasureChapter(card, programs); }}};

    for (const std::string_view name : chosen) {
        if (std::ranges::none_of(measures, [&](const auto& measure) { return measure.first == name; }))
            throw std::runtime_error(fmt::format("There is no measure named '{}'.", name));
    }
    for (const auto& [name, measure] : measures) {
        if (chosen.empty() || chosen.contains(name)) measure();
    }
    if (chosen.empty()) card.Save(programs / "bench.json");
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        Measure({arguments + 1, arguments + argumentCount});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
