#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/HeardLevels.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/MusicDuck.h"
#include "platform/audio/VoiceId.h"

/// Each layer is held, muted and faded as one.
enum class AudioLayer : std::uint8_t {
    World,      ///< Holds while time stands still.
    Interface,  ///< Plays on whatever the game does.
    Music,      ///< Gives way a little to the others while they are busy.
};

/// What to play, and how.
struct VoiceStart {
    /// Seconds: the furthest bound of `sustainLimit`, and the one it has unless told another. A sound is held
    /// while something goes on; one still held after half a minute has been forgotten.
    static constexpr float LongestSustain = 30;

    std::shared_ptr<const AudioClip> clip;
    AudioLayer layer = AudioLayer::World;
    float level = 1;
    float rate = 1;    ///< Playback speed, which raises the pitch with it.
    int priority = 0;  ///< Past the voice limit the lowest gives way.
    int kind = -1;     ///< Starts of one kind and step close together are one burst; -1 is never merged.
    /// Starts of one kind at different steps are never one burst: the rising hits of one throw are each
    /// their own. 0 for every start that should merge with its kind whatever its pitch.
    int step = 0;
    /// Its kind climbs the scale: those of it that sound together are one run, heard as one gesture, and each
    /// is traced against everything else sounding, not against the others of its run.
    bool climbs = false;
    bool loop = false;
    float fadeIn = 0;  ///< Seconds.
    /// Seconds of the clip that repeat, crossfaded, until the voice is stopped; then it plays on through the
    /// rest of the clip. None while `sustainTo` is not past `sustainFrom`.
    float sustainFrom = 0;
    float sustainTo = 0;
    /// Seconds of sound, at most, over which it repeats: then it leaves the repeat and plays on through the
    /// rest of the clip, so that a voice that nobody stops still ends. Time in which its layer is held does
    /// not count.
    float sustainLimit = LongestSustain;
};

/// How far one voice stood over everything else that sounded with it, as a listener hears it: over its
/// loudest tenth of a second, K-weighted and before the limiter (see `VoiceMeter`).
struct VoiceReport {
    int kind = -1;
    double started = 0;  ///< Seconds of sound rendered when it started.
    HeardLevels heard;
};

/// Plays up to `VoiceLimit` clips at once into one mono stream, through a limiter. It is not thread-safe:
/// the listener guards it.
class Mixer {
public:
    static constexpr int VoiceLimit = 24;
    /// Starts of one kind at one step within this many seconds of its first are one burst, heard as one voice
    /// that grows (a payout's coins as one chime, not twelve on top of each other).
    static constexpr float BurstSeconds = 0.06f;
    /// Each further start raises the burst's level by this...
    static constexpr float BurstGrowth = 1.12f;
    /// ...up to this many starts.
    static constexpr int BurstLimit = 4;
    /// Of the seam of a sustained voice's repeat.
    static constexpr float SustainCrossfade = 0.03f;
    /// While an effect of higher priority is this many seconds old or younger, or has yet to end its loudest
    /// tenth of a second (a fanfare's last chord)...
    static constexpr float GiveWaySeconds = 0.25f;
    /// ...an effect of lower priority steps back by this many decibels for each step of priority between
    /// them...
    static constexpr float GiveWayDbPerPriority = 1.f;
    /// ...and never further than this, so that it is still heard under it: the mix is lowered, never holed.
    static constexpr float GiveWayMostDb = 3.f;
    /// A held voice (the pull, a wind-up) is the bed of its moment: while an effect that came in after it is
    /// new, it steps back by this many decibels, so that a coin or a spawn is heard over a long draw.
    static constexpr float HeldGiveWayDb = 4.5f;
    /// Seconds in which a voice that gave way would come back by a whole unit of gain: a voice that stepped
    /// back 4.5 dB swells back over about a quarter of a second, and one that stepped back less, sooner.
    static constexpr float GiveWayReturnSeconds = 0.6f;
    /// Seconds in which it would step back by a whole unit: a few dB take a few milliseconds, without a
    /// click.
    static constexpr float GiveWayAttackSeconds = 0.03f;
    /// Seconds over which a held layer comes back when let go: the closing of the panel that held the world
    /// is heard before the world swells back under it.
    static constexpr float ResumeSeconds = 0.08f;

    Mixer();
    ~Mixer();

    /// Returns 0 when it was heard in its burst's voice or gave way.
    VoiceId Start(VoiceStart start);
    /// Fades out over `fadeSeconds` first.
    void Stop(VoiceId id, float fadeSeconds = 0.005f);
    bool IsPlaying(VoiceId id) const;
    int PlayingCount() const;

    /// A held layer fades out and then stands still where it was; a muted one plays on unheard.
    void SetHeld(AudioLayer layer, bool held);
    /// Takes effect at once while the layer is silent, and otherwise fades.
    void SetLevel(AudioLayer layer, float level);
    /// Of everything, after the limiter. Takes effect at once while all is silent, and otherwise fades.
    void SetVolume(float level);

    /// Replaces `out` with the next samples.
    void Render(std::span<float> out);
    /// Moves every voice on by that many samples, as `Render` would, without mixing them.
    void Advance(std::size_t samples);

    /// While on, each voice that ends leaves a report.
    void SetTracing(bool on);
    /// The reports since the last call.
    std::vector<VoiceReport> TakeReports();
    /// The limiter's gain, in decibels below 1, summed over every sample rendered while tracing.
    double TracedReduction() const { return tracedReduction; }
    /// The deepest the limiter went while tracing, in decibels below 1.
    double DeepestTracedReduction() const { return deepestReduction; }
    /// The music's lowering under the others, in decibels, summed the same way.
    double TracedDuck() const { return tracedDuck; }
    /// The samples rendered while tracing.
    std::int64_t TracedSamples() const { return tracedSamples; }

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
        int scaleStep = 0;
        bool climbs = false;
        std::int64_t started = 0;  ///< In samples rendered.
        int merged = 0;            ///< Starts of its burst heard in it.
        float giveWay = 1;         ///< Lowered a little while a more important effect is new.
        float giveWayTarget = 1;
        VoiceId id = 0;
        bool loop = false;
        bool stopping = false;  ///< Ends when the gain reaches 0.
        bool sustained = false;
        double sustainFrom = 0;  ///< In samples of the clip.
        double sustainTo = 0;
        std::int64_t sustainLeft = 0;  ///< Samples of sound before it leaves the repeat by itself.
        bool ended = false;            ///< In the block being mixed; it is let go once the block is traced.
    };
    struct Layer {
        float gain = 1;
        float level = 1;
        bool held = false;
        bool resuming = false;  ///< Let go after a hold, and not yet back.
        bool frozen = false;    ///< Held and silent: its voices stand still.
        bool steady = true;     ///< Its gain stays as it is for the whole block; otherwise `gains` holds it.
        float output = 1;       ///< The steady gain, the duck's included.
        std::array<float, Block> gains{};

        float Target() const { return held ? 0 : level; }
        /// Of its gain, per sample.
        float Step() const;
    };
    struct Trace;
    struct Ramp {
        float gain = 1;
        float target = 1;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    Voice* FreeSlot(const VoiceStart& start);
    /// The voice of this kind and step that started within `BurstSeconds` and is not leaving, if any.
    Voice* Burst(int kind, int scaleStep);
    void GiveWay();
    bool LayerSounds(AudioLayer layer) const;
    void RampLayers(std::size_t count);
    void DuckMusic(std::span<const float> effects);
    void RenderBlock(std::span<float> out);
    void MixVoice(Voice& voice, std::span<float> out, const Layer& layer);
    void AdvanceVoice(Voice& voice, std::size_t samples);
    void TraceBlock(std::span<const float> mix, std::span<const float> effects);
    /// The first slot of the run that the climbing voice in `slot` is one of.
    std::size_t RunLeader(std::size_t slot) const;
    void End(Voice& voice);

    std::array<Voice, Slots> voices;
    std::array<Layer, LayerCount> layers;
    Ramp volume;
    Limiter limiter;
    MusicDuck duck;
    std::int64_t rendered = 0;
    std::uint32_t lastId = 0;
    bool tracing = false;
    std::unique_ptr<Trace> trace;  ///< Made when tracing first starts.
    std::vector<VoiceReport> reports;
    double tracedReduction = 0;
    double tracedDuck = 0;
    double deepestReduction = 0;
    std::int64_t tracedSamples = 0;
};
