#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/HeardLevels.h"
#include "platform/audio/KWeighting.h"
#include "platform/audio/PhoneSpeaker.h"

/// How one voice stands against the rest of the mix as a listener hears it. The ear judges a sound where it
/// is loudest, so the meter finds the voice's loudest tenth of a second, K-weighted, and keeps its energy
/// there beside that of everything else sounding then; and the same in the third-octave bands where the voice
/// is strongest, where a sound that shares its moment with louder ones can still be heard. A voice may be one
/// of a run that the ear takes as one gesture (the climbing hits of a throw, a frame apart): then the others
/// of its run are not its rest. Fed a block at a time by the mixer while it traces.
class VoiceMeter {
public:
    /// Samples of the stretch over which it is judged.
    static constexpr std::size_t Window = AudioClip::SampleRate / 10;

    /// The whole mix of one block as heard, before the limiter, taken once for all its voices.
    class Mix {
    public:
        static constexpr std::size_t Block = 256;  ///< Samples at most, as the mixer gives them.

        /// `all` is every layer together, `music` the music's layer alone.
        void Take(std::span<const float> all, std::span<const float> music);

    private:
        friend class VoiceMeter;

        KWeighting weighting{AudioClip::SampleRate};
        KWeighting musicWeighting{AudioClip::SampleRate};
        PhoneSpeaker phone;
        std::array<float, Block> weighted{};
        std::array<float, Block> weightedMusic{};
        std::array<float, Block> onPhone{};
        std::size_t count = 0;
    };

    /// What one or more voices sounded in the block being mixed, as heard.
    struct Share {
        std::array<float, Mix::Block> weighted{};  ///< K-weighted.
        std::array<float, Mix::Block> onPhone{};

        void Add(const Share& other);
    };

    VoiceMeter();

    /// For a new voice; `music` when it is the music, which is never a share of its own rest.
    void Start(bool music);
    /// One sample of the voice as heard, at `index` of the block being mixed; those it is not given are 0.
    void Hear(std::size_t index, float sample);
    /// What the voice sounded in the block so far.
    const Share& Heard() const { return heard; }
    /// Once every voice of the block is heard. The rest is the mix less the voice...
    void EndBlock(const Mix& mix);
    /// ...or less the whole of its run, the voice's own share in it.
    void EndBlock(const Mix& mix, const Share& run);
    /// Over its loudest stretch so far.
    HeardLevels Result() const;

private:
    struct Moment {
        float own = 0;   ///< K-weighted.
        float rest = 0;  ///< K-weighted.
        float music = 0;
        float phoneOwn = 0;
        float phoneRest = 0;
    };

    void KeepIfLoudest();

    KWeighting weighting{AudioClip::SampleRate};
    PhoneSpeaker phone;
    bool music = false;
    Share heard;
    std::vector<Moment> window;  ///< The last `Window` samples, round from `place`.
    std::size_t place = 0;
    /// Energies over `window`.
    double own = 0, rest = 0, musicEnergy = 0, phoneOwn = 0, phoneRest = 0;
    HeardLevels loudest;
    std::vector<float> loudestOwn;  ///< K-weighted, in order, for its bands.
    std::vector<float> loudestRest;
};
