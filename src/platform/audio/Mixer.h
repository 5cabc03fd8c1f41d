#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Limiter.h"

/// Each layer is held, muted and faded as one.
enum class AudioLayer : std::uint8_t {
    World,      ///< Holds while time stands still.
    Interface,  ///< Plays on whatever the game does.
    Music,
};

/// What to play, and how.
struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    AudioLayer layer = AudioLayer::World;
    float level = 1;
    float rate = 1;    ///< Playback speed, which raises the pitch with it.
    int priority = 0;  ///< Past the voice limit the lowest gives way.
    int kind = -1;     ///< Starts of one kind close together are thinned; -1 is never thinned.
    bool loop = false;
    float fadeIn = 0;  ///< Seconds.
};

/// 0 is no voice. A number is never used again while the mixer lives.
using VoiceId = std::uint32_t;

/// Plays up to `VoiceLimit` clips at once into one mono stream, through a limiter. It is not thread-safe:
/// the listener guards it.
class Mixer {
public:
    static constexpr int VoiceLimit = 24;
    /// Starts of one kind within this many seconds of each other count as a burst.
    static constexpr float BurstSeconds = 0.06f;
    /// A burst sounds as this many starts at most, each further one quieter.
    static constexpr int BurstLimit = 4;

    Mixer();

    /// Returns 0 when it was thinned out or gave way.
    VoiceId Start(VoiceStart start);
    /// Fades out over `fadeSeconds` first.
    void Stop(VoiceId id, float fadeSeconds = 0.005f);
    bool IsPlaying(VoiceId id) const;
    int PlayingCount() const;

    /// A held layer fades out and then stands still where it was; a muted one plays on unheard.
    void SetHeld(AudioLayer layer, bool held);
    void SetLevel(AudioLayer layer, float level);
    /// Of everything, after the limiter.
    void SetVolume(float level);

    /// Replaces `out` with the next samples.
    void Render(std::span<float> out);

private:
    static constexpr int Slots = VoiceLimit + 8;  ///< Room for those fading out after giving way.
    static constexpr int Block = 256;             ///< Samples rendered in one pass.
    static constexpr int LayerCount = 3;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        float rate = 1;
        float gain = 0;
        float target = 1;
        float step = 1;  ///< Of the gain, per sample, towards its target.
        AudioLayer layer = AudioLayer::World;
        int priority = 0;
        int kind = -1;
        std::int64_t started = 0;  ///< In samples rendered.
        VoiceId id = 0;
        bool loop = false;
        bool stopping = false;  ///< Ends when the gain reaches 0.
    };
    struct Layer {
        float gain = 1;
        float level = 1;
        bool held = false;
        bool frozen = false;  ///< Held and silent: its voices stand still.
        bool steady = true;   ///< Its gain stays as it is for the whole block; otherwise `gains` holds it.
        std::array<float, Block> gains{};
    };
    struct Ramp {
        float gain = 1;
        float target = 1;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    Voice* FreeSlot(const VoiceStart& start);
    int Thinning(int kind) const;
    void RenderBlock(std::span<float> out);
    void MixVoice(Voice& voice, std::span<float> out, const Layer& layer);

    std::array<Voice, Slots> voices;
    std::array<Layer, LayerCount> layers;
    Ramp volume;
    Limiter limiter;
    std::int64_t rendered = 0;
    std::uint32_t lastId = 0;
};
