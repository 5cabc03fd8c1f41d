/*
 * Collects a report for each voice and, at the end, sums up by kind of sound how far it stood out
 * from the mix. The constructor turns tracing on, AfterFrame gathers the reports, and Finish
 * groups them and writes the JSON. Nothing is written before Finish, so all reports stay in memory
 * until then.
 */
#include "SoundTrace.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/enums/EnumExt.h"
#include "framework/managers/AudioManager.h"
#include "framework/types/AudioType.h"
#include "platform/audio/AudioListener.h"
#include "platform/storage/Json.h"

namespace {

/// What a sound alone in the mix stands over the rest by.
constexpr double Alone = 99;

// Gives the ratio of two powers in decibels: 100 to 1 is 20, equal shares are 0, and a sound
// weaker than the rest is negative. The logarithm needs `own` above zero, which is why AfterFrame
// drops silent voices.
double Over(double own, double rest) {
    return rest > 0 ? 10 * std::log10(own / rest) : Alone;
}

// Sorts its own copy, so the caller's order stays. An even count takes the mean of the middle two:
// 1, 3, 4, 10 gives 3.5. The list must not be empty.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

SoundTrace::SoundTrace(const std::filesystem::path& file) : file(file) {
    AudioListener::SetTracing(true);
}

void SoundTrace::AfterFrame() {
    for (VoiceReport& report : AudioListener::TakeReports())
        if (report.heard.own > 0 && report.heard.phoneOwn > 0) reports.push_back(report);
}

void SoundTrace::Finish() {
    // Fetches the reports that have come in since the last frame was looked at.
    AfterFrame();
    std::map<int, std::vector<double>> byKind;
    std::map<int, std::vector<double>> overMusic;
    std::map<int, std::vector<double>> inBands;
    std::map<int, std::vector<double>> onPhone;
    // Each report adds one value to all four maps, so they share the same kinds and no list given
    // to Median is empty.
    for (const VoiceReport& report : reports) {
        byKind[report.kind].push_back(Over(report.heard.own, report.heard.rest));
        inBands[report.kind].push_back(Over(report.heard.bandOwn, report.heard.bandRest));
        // Compares with the music alone, so a sound heard while none plays gets the value of
        // `Alone`.
        overMusic[report.kind].push_back(Over(report.heard.own, report.heard.music));
        onPhone[report.kind].push_back(Over(report.heard.phoneOwn, report.heard.phoneRest));
    }
    Json::Array kinds;
    for (const auto& [kind, overs] : byKind) {
        // A negative kind stands for no AudioType and must not be cast to one. As the map is
        // sorted, "none" comes first.
        const std::string name =
            kind >= 0 ? Varnook::EnumExt::ToString(static_cast<AudioType>(kind)) : "none";
        kinds.push_back(Json::Object{{"kind", name},
                                     {"count", static_cast<int>(overs.size())},
                                     {"median_over_rest_db", Median(overs)},
                                     {"lowest_over_rest_db", *std::ranges::min_element(overs)},
                                     {"median_over_rest_in_own_bands_db", Median(inBands[kind])},
                                     {"median_over_music_db", Median(overMusic[kind])},
                                     {"median_over_rest_on_a_phone_db", Median(onPhone[kind])}});
    }
    const Json trace(Json::Object{{"mean_limiting_db", AudioListener::MeanLimiting()},
                                  {"deepest_limiting_db", AudioListener::DeepestLimiting()},
                                  {"mean_music_duck_db", AudioListener::MeanMusicDuck()},
                                  {"kinds", kinds}});
    file.Write(trace.Dump() + '\n');
    file.Close();
}
