/*
 * Mixes voices, kept in a fixed set of slots, into one stream. `Start` fills a slot and `Stop`
 * only begins a fade; the slot is free again once `End` drops its clip. `Render` works in blocks:
 * layer gains and give-way targets are settled first, then the effects are mixed, then the music
 * ducked under them, and the sum goes through the limiter and the volume. `Advance` moves the same
 * state on without making sound. `rendered` counts samples through both paths and is the clock for
 * bursts, give-way and reports.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/audio/VoiceMeter.h"

namespace {

/// Seconds of the fade when a layer is held, muted or changes level, and when the volume changes.
constexpr float LayerFade = 0.005f;
constexpr float LayerStep = 1 / (LayerFade * AudioClip::SampleRate);
constexpr float ResumeStep = 1 / (Mixer::ResumeSeconds * AudioClip::SampleRate);
constexpr float GiveWayReturnStep = 1 / (Mixer::GiveWayReturnSeconds * AudioClip::SampleRate);
constexpr float GiveWayAttackStep = 1 / (Mixer::GiveWayAttackSeconds * AudioClip::SampleRate);

constexpr std::int64_t SamplesIn(float seconds) {
    return static_cast<std::int64_t>(seconds * AudioClip::SampleRate);
}

// The step that crosses a gain of 1 in the given time. With no time it is 1, which covers the
// whole way in one sample.
float StepFor(float seconds) {
    return seconds > 0 ? 1 / (seconds * AudioClip::SampleRate) : 1;
}

// Stops exactly on the target and never passes it, so the tests elsewhere for a gain equal to its
// target, or to 0, do come true. `step` must be positive.
float Towards(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

float GainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}

}  // namespace

// Working memory for measuring voices, made when tracing is first turned on and kept after it is
// turned off. So `trace` tells whether it exists, and `tracing` whether it is in use. Meters
// belong to slots, not to voices.
struct Mixer::Trace {
    std::array<VoiceMeter, Slots> meters;
    VoiceMeter::Mix mix;
    /// Of each run, at the slot of the first of its voices.
    std::array<VoiceMeter::Share, Slots> runs;
    std::array<float, Block> effects{};  ///< The block before the music is mixed in.
    static_assert(VoiceMeter::Mix::Block >= Block, "a meter takes a whole block of the mixer");
};

// Defaulted here, where `Trace` is a complete type, because destroying the pointer to it needs its
// definition.
Mixer::Mixer() = default;
Mixer::~Mixer() = default;

// Returns 0, which `Find` takes as no voice, when the clip is missing or empty, when the sound is
// merged into a burst, or when no slot can be had. The burst is looked for first, so that a merged
// sound does not push out another voice.
VoiceId Mixer::Start(VoiceStart start) {
    if (!start.clip || start.clip->samples.empty()) return 0;
    if (Voice* burst = Burst(start.kind, start.step)) {
        // A repeat makes the voice already sounding louder and takes no slot. Past the limit it is
        // dropped without a trace.
        if (burst->merged + 1 < BurstLimit) {
            ++burst->merged;
            burst->target *= BurstGrowth;
            // Scaled by the target, so that even a rise from 0 to the new target takes no longer
            // than `LayerFade`.
            burst->step = burst->target * LayerStep;
        }
        return 0;
    }
    Voice* slot = FreeSlot(start);
    if (!slot) return 0;

    const float level = start.level;  // Raised later by the rest of its burst.
    const bool fades = start.fadeIn > 0;
    const double length = static_cast<double>(start.clip->samples.size());
    const double crossfade = SustainCrossfade * AudioClip::SampleRate;
    // The crossfade also reads one repeat back, down to `sustainFrom - crossfade`, so the repeat
    // may not start earlier than one crossfade into the clip.
    const double sustainFrom = std::max<double>(start.sustainFrom * AudioClip::SampleRate, crossfade);
    // Ending a sample short of the clip leaves interpolation a following sample. If the bounds
    // leave no more than two crossfades between them, `sustained` is false and the voice plays
    // straight through.
    const double sustainTo = std::min<double>(start.sustainTo * AudioClip::SampleRate, length - 1);
    // Clamped before the conversion, so that an endless limit becomes `LongestSustain` and not a
    // float too large for the integer.
    const std::int64_t sustainLeft =
        SamplesIn(std::clamp(start.sustainLimit, 0.f, VoiceStart::LongestSustain));
    *slot = Voice{.clip = std::move(start.clip),
                  .rate = std::max(start.rate, 0.01f),
                  .gain = fades ? 0 : level,
                  .target = level,
                  .step = fades ? level * StepFor(start.fadeIn) : 1,
                  .layer = start.layer,
                  .priority = start.priority,
                  .kind = start.kind,
                  .scaleStep = start.step,
                  .climbs = start.climbs,
                  .started = rendered,
                  .id = ++lastId,
                  .loop = start.loop,
                  .sustained = sustainTo - sustainFrom > 2 * crossfade,
                  .sustainFrom = sustainFrom,
                  .sustainTo = sustainTo,
                  .sustainLeft = sustainLeft};
    // The slot's meter was last used for another voice, so it starts afresh, even with tracing
    // off, as long as the meters exist.
    if (trace)
        trace->meters[static_cast<std::size_t>(slot - voices.data())].Start(slot->layer == AudioLayer::Music);
    return slot->id;
}

// The voice keeps its slot and its id until the fade reaches 0. Calling again starts a new fade
// from the gain reached so far.
void Mixer::Stop(VoiceId id, float fadeSeconds) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->stopping = true;
    voice->target = 0;
    // Taken from the present gain, so the fade lasts as asked wherever it begins: from 0.5 over
    // 1000 samples the step is 0.0005. The floor keeps the step above 0 for a voice stopped before
    // its fade-in has risen.
    voice->step = std::max(voice->gain, 1e-6f) * StepFor(fadeSeconds);
}

// Still true while a stopped voice fades out.
bool Mixer::IsPlaying(VoiceId id) const {
    return Find(id) != nullptr;
}

int Mixer::PlayingCount() const {
    return static_cast<int>(
        std::ranges::count_if(voices, [](const Voice& voice) { return voice.clip != nullptr; }));
}

float Mixer::Layer::Step() const {
    return resuming ? ResumeStep : LayerStep;
}

void Mixer::SetHeld(AudioLayer layer, bool held) {
    Layer& changed = layers[static_cast<int>(layer)];
    // Told again each frame, so a resume goes on until it is back.
    changed.resuming = !held && (changed.held || changed.resuming);
    // Set last, because the line above needs to know whether the layer was held until now.
    changed.held = held;
}

// A fade is only wanted for what is heard, so the levels saved before launch hold from the first sample.
void Mixer::SetLevel(AudioLayer layer, float level) {
    Layer& changed = layers[static_cast<int>(layer)];
    changed.level = std::clamp(level, 0.f, 1.f);
    if (!LayerSounds(layer)) changed.gain = changed.Target();
}

void Mixer::SetVolume(float level) {
    volume.target = std::clamp(level, 0.f, 1.f);
    // With no voices left, the limiter's delay may still hold sound, and a jump in volume would be
    // heard in it. So the volume jumps only when both are quiet, and otherwise ramps.
    if (PlayingCount() == 0 && limiter.IsIdle()) volume.gain = volume.target;
}

// Voices already sounding are measured from now on.
void Mixer::SetTracing(bool on) {
    // Turning on what is already on changes nothing, so measurements under way are not restarted.
    if (on && !tracing) {
        if (!trace) trace = std::make_unique<Trace>();
        for (std::size_t slot = 0; slot < voices.size(); ++slot)
            trace->meters[slot].Start(voices[slot].layer == AudioLayer::Music);
    }
    tracing = on;
}

// Hands the reports over and leaves the list empty, so a report is given out once. Until taken,
// they pile up.
std::vector<VoiceReport> Mixer::TakeReports() {
    return std::exchange(reports, {});
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    if (id == 0) return nullptr;
    // An ended voice leaves its id in the slot, so the id alone does not show that it still plays;
    // the clip must be there too.
    const auto found =
        std::ranges::find_if(voices, [&](const Voice& voice) { return voice.id == id && voice.clip; });
    return found == voices.end() ? nullptr : &*found;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    // The cast only shares the search above, which changes nothing.
    return const_cast<Mixer*>(this)->Find(id);
}

// A negative kind never merges. A stopping voice is passed over, since a raised target would undo
// its fade. The time runs from the voice's start and not from the last merge, so a steady stream
// of repeats does start new voices.
Mixer::Voice* Mixer::Burst(int kind, int scaleStep) {
    if (kind < 0) return nullptr;
    constexpr std::int64_t burst = SamplesIn(BurstSeconds);
    const auto found = std::ranges::find_if(voices, [&](const Voice& voice) {
        return voice.clip && !voice.stopping && voice.kind == kind && voice.scaleStep == scaleStep &&
               rendered - voice.started < burst;
    });
    return found == voices.end() ? nullptr : &*found;
}

// An effect gives way a little to a more important one that is new, and a held voice to any new effect that
// came in after it; the others, and all of them once those are no longer new, come back.
void Mixer::GiveWay() {
    constexpr std::int64_t front = SamplesIn(GiveWaySeconds);
    // These lowest values mean that nothing is new: then no voice is outranked and none started
    // before the newest event.
    int highest = std::numeric_limits<int>::min();
    std::int64_t newestEvent = std::numeric_limits<std::int64_t>::min();
    const auto isNew = [&](const Voice& voice) {
        if (!voice.clip || voice.stopping || voice.layer == AudioLayer::Music) return false;
        // A voice stays new until its clip's `loudestEnds` has passed at its own speed, if that is
        // later than `front`: 0.4 s into the clip comes after 0.2 s at rate 2. `Start` keeps the
        // rate at 0.01 or more, so the division holds.
        const std::int64_t heardBy = SamplesIn(voice.clip->loudestEnds / voice.rate);
        return voice.started + std::max(front, heardBy) > rendered;
    };
    for (const Voice& voice : voices) {
        if (!isNew(voice)) continue;
        highest = std::max(highest, voice.priority);
        // A voice still repeating does not count as an event, so one held voice does not push back
        // another on that ground.
        if (!voice.sustained) newestEvent = std::max(newestEvent, voice.started);
    }
    for (Voice& voice : voices) {
        if (!voice.clip || voice.layer == AudioLayer::Music) continue;
        // Compared before subtracting, since `highest` may still be the smallest int and the
        // difference could overflow.
        const int above = highest > voice.priority ? highest - voice.priority : 0;
        float stepBack = std::min(GiveWayMostDb, GiveWayDbPerPriority * static_cast<float>(above));
        // The two reasons do not add up; the larger reduction holds.
        if (voice.sustained && voice.started < newestEvent) stepBack = std::max(stepBack, HeldGiveWayDb);
        voice.giveWayTarget = GainOf(-stepBack);
    }
}

bool Mixer::LayerSounds(AudioLayer layer) const {
    return std::ranges::any_of(voices,
                               [&](const Voice& voice) { return voice.clip && voice.layer == layer; });
}

// Past the limit, the least important voice that is not already leaving fades out quickly and makes room; the
// newest of equals is the one kept.
Mixer::Voice* Mixer::FreeSlot(const VoiceStart& start) {
    const auto sounding = [](const Voice& voice) { return voice.clip && !voice.stopping; };
    if (std::ranges::count_if(voices, sounding) >= VoiceLimit) {
        Voice* weakest = nullptr;
        for (Voice& voice : voices) {
            if (!sounding(voice)) continue;
            // Among equals the oldest goes: with priorities 2, 1, 1 started at 10, 30 and 20, the
            // third is chosen.
            if (!weakest || voice.priority < weakest->priority ||
                (voice.priority == weakest->priority && voice.started < weakest->started))
                weakest = &voice;
        }
        // A newcomer of equal priority still gets in; only a lower one is refused.
        if (!weakest || weakest->priority > start.priority) return nullptr;
        Stop(weakest->id);
    }
    // Voices fading out do not count towards the limit but hold their slots, so there may be no
    // free slot even here.
    const auto free = std::ranges::find_if(voices, [](const Voice& voice) { return !voice.clip; });
    return free == voices.end() ? nullptr : &*free;
}

void Mixer::Render(std::span<float> out) {
    while (!out.empty()) {
        // The layer gains and trace buffers hold one block, so longer requests are cut up; the
        // last piece may be shorter.
        const std::size_t count = std::min<std::size_t>(out.size(), Block);
        RenderBlock(out.first(count));
        out = out.subspan(count);
    }
}

void Mixer::RampLayers(std::size_t count) {
    for (Layer& layer : layers) {
        const float target = layer.Target();
        // Judged before the ramp, so the block in which the fade reaches 0 is still mixed. From
        // the next one on, the layer's voices are skipped and keep their positions for the resume.
        layer.frozen = layer.held && layer.gain == 0;
        // For a steady layer `gains` is not filled and holds old values; `output` is to be used
        // instead.
        layer.steady = layer.gain == target;
        layer.resuming = layer.resuming && !layer.steady;
        const float step = layer.Step();
        if (!layer.steady)
            for (std::size_t index = 0; index < count; ++index)
                layer.gains[index] = layer.gain = Towards(layer.gain, target, step);
        layer.output = layer.gain;
    }
}

// The music's gain moves from where the last block left it to where the others now ask, sample by sample.
void Mixer::DuckMusic(std::span<const float> effects) {
    double energy = 0;
    for (const float sample : effects) energy += static_cast<double>(sample) * sample;
    const float from = duck.Gain();
    const float to = duck.Follow(energy, effects.size());
    Layer& music = layers[static_cast<int>(AudioLayer::Music)];
    if (music.steady && from == to) {
        music.output = music.gain * to;
        return;
    }
    const float slope = (to - from) / static_cast<float>(effects.size());
    for (std::size_t index = 0; index < effects.size(); ++index) {
        // Counting from `index + 1` lands the last sample on `to`, where the next block begins:
        // four samples from 1 to 0.6 get 0.9, 0.8, 0.7 and 0.6.
        const float ducked = from + slope * static_cast<float>(index + 1);
        music.gains[index] = (music.steady ? music.gain : music.gains[index]) * ducked;
    }
    // Makes `MixVoice` read `gains`, which now carry the ducking. `RampLayers` judges it anew for
    // the next block.
    music.steady = false;
}

void Mixer::RenderBlock(std::span<float> out) {
    std::ranges::fill(out, 0.f);
    RampLayers(out.size());
    GiveWay();
    bool sounding = false;
    // Effects go first, so that `out` holds nothing but them when `DuckMusic` measures its energy.
    for (const bool music : {false, true}) {
        if (music) {
            if (tracing) std::ranges::copy(out, trace->effects.begin());
            DuckMusic(out);
        }
        for (Voice& voice : voices) {
            const Layer& layer = layers[static_cast<int>(voice.layer)];
            if (!voice.clip || layer.frozen || (voice.layer == AudioLayer::Music) != music) continue;
            sounding = true;
            MixVoice(voice, out, layer);
        }
    }
    // Must come before the limiter, which overwrites the block with a delayed and reduced one.
    if (tracing) TraceBlock(out, std::span(trace->effects).first(out.size()));
    // The limiter runs on after the last voice until the sound in its delay has come out.
    if (sounding || !limiter.IsIdle()) limiter.Process(out);
    if (tracing) {
        const double reduction = -20 * std::log10(limiter.Gain());
        // Weighted by length, since blocks may differ in size. A limiter gain of 0.5 counts as
        // about 6 dB.
        tracedReduction += reduction * static_cast<double>(out.size());
        deepestReduction = std::max(deepestReduction, reduction);
        tracedDuck -= 20 * std::log10(duck.Gain()) * static_cast<double>(out.size());
        tracedSamples += static_cast<std::int64_t>(out.size());
    }
    // Applied after the limiter and the trace, so the volume alters neither the limiting nor what
    // is measured.
    if (volume.gain != volume.target) {
        for (float& sample : out) sample *= volume.gain = Towards(volume.gain, volume.target, LayerStep);
    } else if (volume.gain != 1) {
        for (float& sample : out) sample *= volume.gain;
    }
    // The clock moves only between blocks, so voices started between the same two blocks share one
    // start time.
    rendered += static_cast<std::int64_t>(out.size());
    for (Voice& voice : voices)
        if (voice.clip && voice.ended) End(voice);
}

void Mixer::MixVoice(Voice& voice, std::span<float> out, const Layer& layer) {
    const AudioClip& clip = *voice.clip;
    const double length = static_cast<double>(clip.samples.size());
    const double crossfade = SustainCrossfade * AudioClip::SampleRate;
    const double repeat = voice.sustainTo - voice.sustainFrom;
    // Interpolates linearly: position 10.25 takes three quarters of sample 10 and one quarter of
    // sample 11. The last sample leads to the first in a loop, and to silence otherwise.
    const auto read = [&](double position) {
        const auto whole = static_cast<std::size_t>(position);
        const auto share = static_cast<float>(position - static_cast<double>(whole));
        const std::size_t next = whole + 1;
        const float before = clip.At(whole);
        const float after = next < clip.samples.size() ? clip.At(next) : voice.loop ? clip.At(0) : 0.f;
        return before + (after - before) * share;
    };
    const float* rampingGains = layer.steady ? nullptr : layer.gains.data();
    VoiceMeter* meter = tracing ? &trace->meters[static_cast<std::size_t>(&voice - voices.data())] : nullptr;
    bool ended = false;
    // Decided once a block, before this block is counted off, so a limit that runs out within a
    // block takes effect in the next.
    const bool lettingGo = voice.stopping || voice.sustainLeft <= 0;
    voice.sustainLeft -= std::ssize(out);
    for (std::size_t index = 0; index < out.size(); ++index) {
        float sample = read(voice.position);
        // Over the last stretch of the repeat, its start comes in as its end goes out.
        if (voice.sustained && voice.position >= voice.sustainTo - crossfade) {
            // With a repeat from 1000 to 5000 and a crossfade of 200, position 4900 is half itself
            // and half 900. Near 5000 nearly all comes from close to 1000, where the jump back
            // lands, so no click is heard.
            const auto share =
                static_cast<float>((voice.position - (voice.sustainTo - crossfade)) / crossfade);
            sample += (read(voice.position - repeat) - sample) * share;
        }

        if (voice.gain != voice.target) voice.gain = Towards(voice.gain, voice.target, voice.step);
        if (voice.giveWay != voice.giveWayTarget)
            voice.giveWay =
                Towards(voice.giveWay, voice.giveWayTarget,
                        voice.giveWay < voice.giveWayTarget ? GiveWayReturnStep : GiveWayAttackStep);
        const float heard =
            sample * voice.gain * voice.giveWay * (rampingGains ? rampingGains[index] : layer.output);
        out[index] += heard;
        // Heard after the voice, give-way, layer and duck gains, as it goes into the mix.
        if (meter) meter->Hear(index, heard);

        voice.position += voice.rate;
        if (voice.sustained) {
            // Subtracting the repeat, and not setting the position to its start, keeps the
            // fraction and so the pitch.
            if (voice.position >= voice.sustainTo) voice.position -= repeat;
            // A released voice leaves the repeat where no crossfade is under way, and plays on to its end.
            if (lettingGo && voice.position < voice.sustainTo - crossfade) voice.sustained = false;
        }
        if (voice.position >= length) {
            if (!voice.loop) {
                ended = true;
                break;
            }
            voice.position -= length;
        }
        // Tested after the sample is mixed; the gain can equal 0 here because `Towards` stops on
        // its target.
        if (voice.stopping && voice.gain == 0) {
            ended = true;
            break;
        }
    }
    // Its end waits for the trace of the block.
    voice.ended = ended;
}

void Mixer::TraceBlock(std::span<const float> mix, std::span<const float> effects) {
    std::array<float, Block> music{};
    for (std::size_t index = 0; index < mix.size(); ++index) music[index] = mix[index] - effects[index];
    trace->mix.Take(mix, std::span(music).first(mix.size()));
    std::array<std::size_t, Slots> runOf{};
    // A first pass sums each run, because a meter in the second pass needs the whole run's share,
    // including voices in later slots.
    for (std::size_t slot = 0; slot < voices.size(); ++slot) {
        if (!voices[slot].clip || !voices[slot].climbs) continue;
        runOf[slot] = RunLeader(slot);
        // The leader has the lowest slot of its run, so the sum is cleared before anything is
        // added to it.
        if (runOf[slot] == slot) trace->runs[slot] = {};
        trace->runs[runOf[slot]].Add(trace->meters[slot].Heard());
    }
    for (std::size_t slot = 0; slot < voices.size(); ++slot) {
        if (!voices[slot].clip) continue;
        if (voices[slot].climbs)
            trace->meters[slot].EndBlock(trace->mix, trace->runs[runOf[slot]]);
        else
            trace->meters[slot].EndBlock(trace->mix);
    }
}

// Asked only for a slot whose voice has a clip and climbs, so the search finds at least that voice
// and never runs off the end.
std::size_t Mixer::RunLeader(std::size_t slot) const {
    const auto sameRun = [&](const Voice& voice) {
        return voice.clip && voice.climbs && voice.kind == voices[slot].kind;
    };
    return static_cast<std::size_t>(std::ranges::find_if(voices, sameRun) - voices.begin());
}

// The report must be made before the clip goes, as an empty clip marks the slot free for the next
// `Start`.
void Mixer::End(Voice& voice) {
    if (tracing) {
        reports.push_back(
            {.kind = voice.kind,
             .started = static_cast<double>(voice.started) / AudioClip::SampleRate,
             .heard = trace->meters[static_cast<std::size_t>(&voice - voices.data())].Result()});
    }
    voice.clip.reset();
}

// Does in one leap what rendering that many samples would do to positions and fades, with nothing
// mixed. A voice that ends on the way is ended here as well.
void Mixer::Advance(std::size_t samples) {
    std::array<std::size_t, LayerCount> moving{};
    for (std::size_t index = 0; index < layers.size(); ++index) {
        Layer& layer = layers[index];
        const float target = layer.Target();
        // A held layer's voices move on only while it fades out, which mixing notices a block at a time.
        const auto fading = static_cast<std::size_t>(std::ceil(layer.gain / LayerStep / Block)) * Block;
        // Worked out before the gain moves below. A fade with 1.2 blocks to go counts as 2 blocks,
        // and a layer already at 0 gives 0, so its voices stay put.
        moving[index] = layer.held ? std::min(samples, fading) : samples;
        layer.gain = Towards(layer.gain, target, layer.Step() * static_cast<float>(samples));
        layer.resuming = layer.resuming && layer.gain != target;
        layer.frozen = layer.held && layer.gain == 0;
        // No ramp is stored here, even if the gain is still on its way; `RampLayers` judges it
        // again before the next mixing.
        layer.steady = true;
        layer.output = layer.gain;
    }
    for (Voice& voice : voices)
        if (voice.clip) AdvanceVoice(voice, moving[static_cast<std::size_t>(voice.layer)]);
    volume.gain = Towards(volume.gain, volume.target, LayerStep * static_cast<float>(samples));
    // What the limiter and the duck remember is of sound nobody heard.
    limiter = Limiter{};
    duck.Reset();
    rendered += static_cast<std::int64_t>(samples);
}

void Mixer::AdvanceVoice(Voice& voice, std::size_t samples) {
    // Reset even for a voice that does not move; the next rendered block sets its target again.
    voice.giveWay = voice.giveWayTarget = 1;
    if (samples == 0) return;
    const auto count = static_cast<float>(samples);
    voice.gain = Towards(voice.gain, voice.target, voice.step * count);
    if (voice.stopping && voice.gain == 0) return End(voice);
    const double length = static_cast<double>(voice.clip->samples.size());
    const auto rate = static_cast<double>(voice.rate);
    auto onward = static_cast<std::int64_t>(samples);
    if (voice.sustained) {
        // It comes round while it repeats, and plays on towards its end from where its limit ran out.
        const std::int64_t repeating = std::clamp<std::int64_t>(voice.sustainLeft, 0, onward);
        voice.sustainLeft -= onward;
        onward -= repeating;
        voice.position += rate * static_cast<double>(repeating);
        const double repeat = voice.sustainTo - voice.sustainFrom;
        // A leap may pass many repeats: from 1000 to 5000, position 14000 comes round to 2000.
        if (voice.position >= voice.sustainTo)
            voice.position = voice.sustainFrom + std::fmod(voice.position - voice.sustainFrom, repeat);
        if (voice.stopping || voice.sustainLeft <= 0) voice.sustained = false;
    }
    voice.position += rate * static_cast<double>(onward);
    if (voice.position < length) return;
    if (!voice.loop) return End(voice);
    // The remainder is taken because a leap may be longer than several rounds of the loop.
    voice.position = std::fmod(voice.position, length);
}
