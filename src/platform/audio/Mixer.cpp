#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

/// Seconds of the fade when a layer is held, muted or changes level, and when the volume changes.
constexpr float LayerFade = 0.005f;
constexpr float LayerStep = 1 / (LayerFade * AudioClip::SampleRate);
/// A burst's further starts each sound this much quieter than the one before.
constexpr float BurstFall = 0.7f;

float StepFor(float seconds) {
    return seconds > 0 ? 1 / (seconds * AudioClip::SampleRate) : 1;
}

float Towards(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

Mixer::Mixer() = default;

VoiceId Mixer::Start(VoiceStart start) {
    if (!start.clip || start.clip->samples.empty()) return 0;
    const int earlier = Thinning(start.kind);
    if (earlier >= BurstLimit) return 0;
    Voice* slot = FreeSlot(start);
    if (!slot) return 0;

    const float fadeStep = StepFor(start.fadeIn);
    *slot = Voice{.clip = std::move(start.clip),
                  .rate = std::max(start.rate, 0.01f),
                  .gain = fadeStep >= 1 ? 1.f : 0.f,
                  .target = start.level * std::pow(BurstFall, static_cast<float>(earlier)),
                  .step = fadeStep,
                  .layer = start.layer,
                  .priority = start.priority,
                  .kind = start.kind,
                  .started = rendered,
                  .id = ++lastId,
                  .loop = start.loop};
    if (fadeStep >= 1) slot->gain = slot->target;
    return slot->id;
}

void Mixer::Stop(VoiceId id, float fadeSeconds) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->stopping = true;
    voice->target = 0;
    voice->step = std::max(voice->gain, 1e-6f) * StepFor(fadeSeconds);
}

bool Mixer::IsPlaying(VoiceId id) const {
    return Find(id) != nullptr;
}

int Mixer::PlayingCount() const {
    return static_cast<int>(
        std::ranges::count_if(voices, [](const Voice& voice) { return voice.clip != nullptr; }));
}

void Mixer::SetHeld(AudioLayer layer, bool held) {
    layers[static_cast<int>(layer)].held = held;
}

void Mixer::SetLevel(AudioLayer layer, float level) {
    layers[static_cast<int>(layer)].level = std::clamp(level, 0.f, 1.f);
}

void Mixer::SetVolume(float level) {
    volume.target = std::clamp(level, 0.f, 1.f);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    if (id == 0) return nullptr;
    const auto found =
        std::ranges::find_if(voices, [&](const Voice& voice) { return voice.id == id && voice.clip; });
    return found == voices.end() ? nullptr : &*found;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

int Mixer::Thinning(int kind) const {
    if (kind < 0) return 0;
    const auto burst = static_cast<std::int64_t>(BurstSeconds * AudioClip::SampleRate);
    return static_cast<int>(std::ranges::count_if(voices, [&](const Voice& voice) {
        return voice.clip && voice.kind == kind && rendered - voice.started < burst;
    }));
}

// Past the limit, the least important voice that is not already leaving fades out quickly and makes room; the
// newest of equals is the one kept.
Mixer::Voice* Mixer::FreeSlot(const VoiceStart& start) {
    const auto sounding = [](const Voice& voice) { return voice.clip && !voice.stopping; };
    if (std::ranges::count_if(voices, sounding) >= VoiceLimit) {
        Voice* weakest = nullptr;
        for (Voice& voice : voices) {
            if (!sounding(voice)) continue;
            if (!weakest || voice.priority < weakest->priority ||
                (voice.priority == weakest->priority && voice.started < weakest->started))
                weakest = &voice;
        }
        if (!weakest || weakest->priority > start.priority) return nullptr;
        Stop(weakest->id);
    }
    const auto free = std::ranges::find_if(voices, [](const Voice& voice) { return !voice.clip; });
    return free == voices.end() ? nullptr : &*free;
}

void Mixer::Render(std::span<float> out) {
    while (!out.empty()) {
        const std::size_t count = std::min<std::size_t>(out.size(), Block);
        RenderBlock(out.first(count));
        out = out.subspan(count);
    }
}

void Mixer::RenderBlock(std::span<float> out) {
    std::ranges::fill(out, 0.f);
    for (Layer& layer : layers) {
        const float target = layer.held ? 0 : layer.level;
        layer.frozen = layer.held && layer.gain == 0;
        layer.steady = layer.gain == target;
        if (!layer.steady)
            for (std::size_t index = 0; index < out.size(); ++index)
                layer.gains[index] = layer.gain = Towards(layer.gain, target, LayerStep);
    }
    bool sounding = false;
    for (Voice& voice : voices) {
        const Layer& layer = layers[static_cast<int>(voice.layer)];
        if (!voice.clip || layer.frozen) continue;
        sounding = true;
        MixVoice(voice, out, layer);
    }
    if (sounding || !limiter.IsIdle()) limiter.Process(out);
    if (volume.gain != volume.target) {
        for (float& sample : out) sample *= volume.gain = Towards(volume.gain, volume.target, LayerStep);
    } else if (volume.gain != 1) {
        for (float& sample : out) sample *= volume.gain;
    }
    rendered += static_cast<std::int64_t>(out.size());
}

void Mixer::MixVoice(Voice& voice, std::span<float> out, const Layer& layer) {
    const std::vector<float>& samples = voice.clip->samples;
    const double length = static_cast<double>(samples.size());
    const float* rampingGains = layer.steady ? nullptr : layer.gains.data();
    for (std::size_t index = 0; index < out.size(); ++index) {
        const auto whole = static_cast<std::size_t>(voice.position);
        const auto share = static_cast<float>(voice.position - static_cast<double>(whole));
        const std::size_t next = whole + 1;
        const float after = next < samples.size() ? samples[next] : voice.loop ? samples[0] : 0.f;
        const float sample = samples[whole] + (after - samples[whole]) * share;

        if (voice.gain != voice.target) voice.gain = Towards(voice.gain, voice.target, voice.step);
        out[index] += sample * voice.gain * (rampingGains ? rampingGains[index] : layer.gain);

        voice.position += voice.rate;
        if (voice.position >= length) {
            if (!voice.loop) break;
            voice.position -= length;
        }
        if (voice.stopping && voice.gain == 0) break;
    }
    if ((!voice.loop && voice.position >= length) || (voice.stopping && voice.gain == 0)) voice.clip.reset();
}
