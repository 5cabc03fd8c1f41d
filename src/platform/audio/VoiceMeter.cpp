/*
 * Slides a window of a tenth of a second over one voice and the mix around it, and keeps the
 * stretch where the voice was strongest. For each block the mix is filtered once for all voices,
 * each voice is filtered sample by sample, and ending the block subtracts one from the other and
 * moves the window on. Filters and running sums carry over between blocks, so blocks must come in
 * order and a meter must be started afresh for each new voice. The result is worked out from the
 * kept stretch alone and changes nothing.
 */
#include "platform/audio/VoiceMeter.h"

#include <algorithm>
#include <numeric>

#include "platform/audio/Loudness.h"

void VoiceMeter::Mix::Take(std::span<const float> all, std::span<const float> music) {
    count = all.size();
    for (std::size_t index = 0; index < count; ++index) {
        weighted[index] = static_cast<float>(weighting.Process(all[index]));
        weightedMusic[index] = static_cast<float>(musicWeighting.Process(music[index]));
        onPhone[index] = phone.Process(all[index]);
    }
}

// Adds the whole block whatever its real length, since samples that were not heard are 0.
void VoiceMeter::Share::Add(const Share& other) {
    for (std::size_t index = 0; index < Mix::Block; ++index) {
        weighted[index] += other.weighted[index];
        onPhone[index] += other.onPhone[index];
    }
}

VoiceMeter::VoiceMeter() : window(Window), loudestOwn(Window), loudestRest(Window) {}

void VoiceMeter::Start(bool isMusic) {
    weighting = KWeighting(AudioClip::SampleRate);
    phone = PhoneSpeaker();
    music = isMusic;
    heard = {};
    std::ranges::fill(window, Moment{});
    place = 0;
    own = rest = musicEnergy = phoneOwn = phoneRest = 0;
    // The samples kept in `loudestOwn` and `loudestRest` may stay stale: `Result` returns before
    // reading them while `loudest.own` is 0, and `KeepIfLoudest` rewrites them together with
    // `loudest`.
    loudest = {};
}

void VoiceMeter::Hear(std::size_t index, float sample) {
    heard.weighted[index] = static_cast<float>(weighting.Process(sample));
    heard.onPhone[index] = phone.Process(sample);
}

void VoiceMeter::EndBlock(const Mix& mix) {
    EndBlock(mix, heard);
}

// The mix less what is not the rest is the rest, weighted or not, since both weightings are linear.
void VoiceMeter::EndBlock(const Mix& mix, const Share& run) {
    const auto square = [](float value) { return value * value; };
    for (std::size_t index = 0; index < mix.count; ++index) {
        // Own and rest stay signed samples, because their bands are worked out from the waveform;
        // the other three are needed only as energies and are squared here.
        const Moment now{.own = heard.weighted[index],
                         .rest = mix.weighted[index] - run.weighted[index],
                         .music = music ? 0 : square(mix.weightedMusic[index]),
                         .phoneOwn = square(heard.onPhone[index]),
                         .phoneRest = square(mix.onPhone[index] - run.onPhone[index])};
        // The ring's oldest sample leaves the sums as the new one enters, so a step costs the same
        // whatever the window's length: 0.5 replacing 0.1 adds 0.25 - 0.01 to `own`.
        Moment& leaving = window[place];
        own += square(now.own) - square(leaving.own);
        rest += square(now.rest) - square(leaving.rest);
        musicEnergy += now.music - leaving.music;
        phoneOwn += now.phoneOwn - leaving.phoneOwn;
        phoneRest += now.phoneRest - leaving.phoneRest;
        leaving = now;
        place = (place + 1) % Window;
    }
    // Only after the loop, since `run` may be `heard` itself. A run's shares must therefore be
    // added up before any of its voices ends the block.
    heard = {};
    KeepIfLoudest();
}

void VoiceMeter::KeepIfLoudest() {
    // Tested once a block, not once a sample. On a tie the earlier stretch stays.
    if (own <= loudest.own) return;
    // What leaves the sums leaves a rounding behind it; none is below 0.
    loudest = {.own = own,
               .rest = std::max(rest, 0.0),
               .music = std::max(musicEnergy, 0.0),
               .phoneOwn = std::max(phoneOwn, 0.0),
               .phoneRest = std::max(phoneRest, 0.0)};
    // `place` now points at the oldest sample, so reading from it round the ring gives the stretch
    // in order of time.
    for (std::size_t index = 0; index < Window; ++index) {
        const Moment& moment = window[(place + index) % Window];
        loudestOwn[index] = moment.own;
        loudestRest[index] = moment.rest;
    }
}

HeardLevels VoiceMeter::Result() const {
    HeardLevels heard = loudest;
    if (heard.own <= 0) return heard;
    const auto ownBands = Loudness::ThirdOctaves(loudestOwn);
    const auto restBands = Loudness::ThirdOctaves(loudestRest);
    std::array<std::size_t, Loudness::ThirdOctaveCount> strongest{};
    std::iota(strongest.begin(), strongest.end(), 0);
    std::ranges::sort(strongest, [&](std::size_t a, std::size_t b) { return ownBands[a] > ownBands[b]; });
    const double total = std::accumulate(ownBands.begin(), ownBands.end(), 0.0);
    for (const std::size_t band : strongest) {
        // Takes the strongest bands until they hold half the voice's energy: of 4, 3, 2 and 1 it
        // takes 4 and 3, as 4 alone is short of 5.
        if (heard.bandOwn >= total / 2) break;
        heard.bandOwn += ownBands[band];
        heard.bandRest += restBands[band];
    }
    return heard;
}
