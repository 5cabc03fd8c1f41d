#include "foundation/enums/EnumExt.h"
#include "framework/audio/SoundCue.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/ClipMeasures.h"
#include "platform/audio/Mixer.h"
#include "platform/storage/Assets.h"

namespace {

/// From silence to the first sample or from the last one back, or across a loop's seam: more is a click.
constexpr float SmallStep = 0.01f;

std::vector<std::string> Catalogue() {
    return Assets::Load("ScriptableManagers/AudioManager")["clips"].List<std::string>();
}

/// Decibels that a phone's speaker may take from an effect, and by which its end must lie under its peak.
constexpr float MostPhoneLoss = 6;
constexpr float LeastEndFall = 20;
/// The pairs heard as each other's twins (a throw and an explosion's crackle, a panel opening and closing)
/// score 0.85 to 0.90.
constexpr float MostLikeness = 0.85f;

std::vector<std::string> Effects() {
    std::vector<std::string> names = Catalogue();
    std::erase_if(names, [](const std::string& name) { return Assets::Load("audio/" + name).Has("score"); });
    ClipLibrary::Prepare(names);
    return names;
}

bool IsMusic(AudioType type) {
    return type == AudioType::PlayMusic || type == AudioType::TitleMusic;
}

TEST(SoundAssetsTest, EveryKindHasARecipeInTheCatalogueOnItsLayer) {
    const std::vector<std::string> catalogue = Catalogue();
    for (const AudioType type : Varnook::EnumExt::Values<AudioType>()) {
        if (type == AudioType::Default) continue;
        const std::string name = Varnook::EnumExt::ToString(type);
        EXPECT_THAT(catalogue, testing::Contains(name));
        SoundCue& cue = SoundCue::Of(type);
        ASSERT_TRUE(cue.Clip()) << name;
        EXPECT_EQ(cue.layer == AudioLayer::Music, IsMusic(type)) << name;
        EXPECT_GT(cue.level, 0) << name;
        EXPECT_LE(cue.level, 1) << name;
    }
    EXPECT_FALSE(SoundCue::Of(AudioType::Default).Clip());
}

TEST(SoundAssetsTest, EveryClipStartsAndEndsQuietlyAndEveryLoopJoinsWithoutASeam) {
    const std::vector<std::string> catalogue = Catalogue();
    ClipLibrary::Prepare(catalogue);
    for (const std::string& name : catalogue) {
        const std::vector<float> samples = ClipLibrary::Get(name)->Floats();
        ASSERT_GT(samples.size(), 100u) << name;
        if (Assets::Load("audio/" + name).Has("score")) {
            EXPECT_LT(std::fabs(samples.back() - samples.front()), SmallStep) << name;
        } else {
            EXPECT_LT(std::fabs(samples.front()), SmallStep) << name;
            EXPECT_LT(std::fabs(samples.back()), SmallStep) << name;
        }
    }
}

TEST(SoundAssetsTest, EveryEffectReadsOnAPhoneAndEndsByItsOwnDecay) {
    for (const std::string& name : Effects()) {
        const std::vector<float> samples = ClipLibrary::Get(name)->Floats();
        EXPECT_LE(ClipMeasures::PhoneLoss(samples), MostPhoneLoss) << name;
        EXPECT_LE(ClipMeasures::EndLevel(samples), -LeastEndFall) << name;
    }
}

TEST(SoundAssetsTest, NoTwoEffectsSoundAlike) {
    using ClipMeasures::Tail;
    const std::vector<std::string> names = Effects();
    std::vector<ClipMeasures::Spectrogram> spectrograms;
    for (const std::string& name : names)
        spectrograms.push_back(ClipMeasures::Analyse(ClipLibrary::Get(name)->Floats()));
    for (std::size_t first = 0; first < names.size(); ++first) {
        for (std::size_t second = first + 1; second < names.size(); ++second) {
            // Whether the longer one's tail is heard against silence or not at all, they must differ.
            for (const Tail tail : {Tail::Silent, Tail::Ignored}) {
                EXPECT_LT(ClipMeasures::Likeness(spectrograms[first], spectrograms[second], tail),
                          MostLikeness)
                    << names[first] << " and " << names[second]
                    << (tail == Tail::Silent ? ", the tail as silence" : ", the tail left out");
            }
        }
    }
}

/// The loudness of each stretch of `seconds`, in decibels.
std::vector<double> LevelsOf(std::span<const float> samples, float seconds) {
    const auto window = static_cast<std::size_t>(seconds * AudioClip::SampleRate);
    std::vector<double> levels;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        double energy = 0;
        for (const float sample : samples.subspan(start, window))
            energy += static_cast<double>(sample) * sample;
        levels.push_back(10 * std::log10(energy / static_cast<double>(window) + 1e-12));
    }
    return levels;
}

// A sound held while its event lasts repeats a stretch at the top of its clip: one that took in the rise or
// the fall, or whose ends did not match, would pulse at every repeat.
TEST(SoundAssetsTest, EveryHeldSoundRepeatsItsStretchAtAnEvenLevel) {
    constexpr float Window = 0.03f;  // The repeat's crossfade.
    constexpr double MostSwing = 1.5;
    for (const AudioType type : Varnook::EnumExt::Values<AudioType>()) {
        SoundCue& cue = SoundCue::Of(type);
        if (cue.sustainTo <= cue.sustainFrom || !cue.Clip()) continue;
        Mixer mixer;
        mixer.Start({.clip = cue.Clip(), .sustainFrom = cue.sustainFrom, .sustainTo = cue.sustainTo});
        std::vector<float> held(3 * AudioClip::SampleRate);
        mixer.Render(held);
        const auto repeating = static_cast<std::size_t>((cue.sustainTo + Window) * AudioClip::SampleRate);
        const std::vector<double> levels = LevelsOf(std::span(held).subspan(repeating), Window);
        const auto [quietest, loudest] = std::ranges::minmax(levels);
        EXPECT_LT(loudest - quietest, MostSwing) << cue.name;
    }
}

}  // namespace
