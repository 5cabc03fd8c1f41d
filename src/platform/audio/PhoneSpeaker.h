#pragma once

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Filter.h"

/// What the small speaker of a phone leaves of a sound: little below 300 Hz. Two 2-pole high-pass stages.
class PhoneSpeaker {
public:
    static constexpr float Cutoff = 300;  ///< Hertz.

    PhoneSpeaker() {
        for (Filter& stage : stages) stage.Tune(Cutoff, AudioClip::SampleRate);
    }

    float Process(float sample) {
        for (Filter& stage : stages) sample = stage.Process(sample);
        return sample;
    }

private:
    std::array<Filter, 2> stages{Filter(FilterSettings::Kind::HighPass, 0.7071f),
                                 Filter(FilterSettings::Kind::HighPass, 0.7071f)};
};
