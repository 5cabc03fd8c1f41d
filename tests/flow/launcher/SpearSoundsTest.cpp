#include <map>

#include "enemies/core/EnemyBaseController.h"
#include "flow/launcher/SpearTipController.h"
#include "foundation/enums/EnumExt.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "platform/audio/AudioListener.h"
#include "skills/slots/ShotSkill.h"
#include "support/GameTest.h"
#include "support/MixProbe.h"
#include "support/Skills.h"

namespace {

/// The spear's sounds, heard in the real scene without music.
class SpearSoundsTest : public GameTest {
protected:
    SpearSoundsTest() {
        PrefManager::SetMusic(0);
        StartEmptyWave();
    }

    /// Throws at enemies standing at `places`, and returns how the last of them to be hit sounds. That one
    /// stands at z 13, where the throw's own sound has died away, so that it is heard alone.
    MixProbe::Match LastHit(const std::vector<Vec2>& places) {
        for (const Vec2& place : places) Spawn(EnemyType::ChibiEnemy, place.x, place.y).speed = 0;
        RunSeconds(1);  // Until all is quiet.
        Throw();
        EXPECT_TRUE(RunUntil([&] { return SkeweredCount() == std::ssize(places); }));
        const auto mix = MixProbe::Record(0.1f, [this] { RunFrames(); });
        RunSeconds(2);  // The spear is back.
        return MixProbe::Find(mix, AudioType::EnemyHit);
    }

    /// Throws through `kills` enemies standing `spacing` apart in a line, and returns the report of every
    /// sound from the throw until all is quiet.
    std::vector<VoiceReport> TracedThrow(int kills, float spacing) {
        for (int kill = 0; kill < kills; ++kill)
            Spawn(EnemyType::ChibiEnemy, 0, 5 + spacing * static_cast<float>(kill)).speed = 0;
        RunSeconds(1);
        AudioListener::SetTracing(true);
        Throw();
        EXPECT_TRUE(RunUntil([&] { return SkeweredCount() == kills; }));
        RunSeconds(4);
        return AudioListener::TakeReports();
    }

    static int SkeweredCount() {
        int count = 0;
        for (const auto& tip : Scene::FindAll<SpearTipController>()) count += tip->ChibiCount;
        return count;
    }
};

/// Decibels by which a sound stood over the rest where it was loudest, and over the rest in its own bands.
double Over(const VoiceReport& report) {
    return report.heard.rest > 0 ? 10 * std::log10(report.heard.own / report.heard.rest) : 99;
}
double OverInItsBands(const VoiceReport& report) {
    return report.heard.bandRest > 0 ? 10 * std::log10(report.heard.bandOwn / report.heard.bandRest) : 99;
}

/// What tells the player what happened stands 3 dB over the rest, or, sharing its moment with others, 6 dB
/// over them in its own strongest bands.
constexpr double Telling = 3;
constexpr double TellingInItsBands = 6;

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

// A step of the scale from its root is two semitones; each play may stray by a little.
constexpr float Leeway = 0.5f;

TEST_F(SpearSoundsTest, AKillIsHeardAndEachFurtherKillOfTheThrowAStepOfTheScaleHigher) {
    const MixProbe::Match alone = LastHit({{0, 13}});
    const MixProbe::Match second = LastHit({{0, 5}, {0, 13}});
    const MixProbe::Match third = LastHit({{0, 5}, {0, 9}, {0, 13}});

    for (const auto& hit : {alone, second, third}) EXPECT_GT(hit.likeness, 0.9f);
    EXPECT_NEAR(alone.semitones, 0, Leeway);
    EXPECT_NEAR(second.semitones, 2, Leeway);
    EXPECT_NEAR(third.semitones, 4, Leeway);
}

TEST_F(SpearSoundsTest, TheScaleClimbsOverEveryTipOfTheSpear) {
    ActionManager::OnUpgrade.Raise({.type = UpgradeType::Count, .level = 2});
    const auto tips = Scene::FindAll<SpearTipController>();
    ASSERT_EQ(tips.size(), 2u);
    const MixProbe::Match second =
        LastHit({{tips[0]->GetTransform().Position().x, 5}, {tips[1]->GetTransform().Position().x, 13}});
    EXPECT_GT(second.likeness, 0.9f);
    EXPECT_NEAR(second.semitones, 2, Leeway);
}

// Hits a frame apart, as a throw through a tight crowd makes them: none is thinned or turned down.
TEST_F(SpearSoundsTest, EveryHitOfAMultiKillIsHeard) {
    constexpr int Kills = 10;
    std::vector<VoiceReport> hits = TracedThrow(Kills, 0.3f);
    std::erase_if(
        hits, [](const VoiceReport& report) { return report.kind != static_cast<int>(AudioType::EnemyHit); });
    ASSERT_EQ(hits.size(), static_cast<std::size_t>(Kills));
    std::ranges::sort(hits, {}, &VoiceReport::started);
    for (std::size_t hit = 1; hit < hits.size(); ++hit)
        EXPECT_LT(hits[hit].started - hits[hit - 1].started, Mixer::BurstSeconds)
            << "close enough to be a burst";
    // The same clip, raised by the scale and played faster, holds a little less energy at the top: a hit
    // turned down to a third, as a burst once was, would hold a ninth of it.
    const auto [weakest, strongest] =
        std::ranges::minmax(hits, {}, [](const VoiceReport& hit) { return hit.heard.own; });
    EXPECT_GT(std::sqrt(weakest.heard.own / strongest.heard.own), 0.25) << "none turned down";
}

// A throw through a crowd makes many kills close together, each with its hit, its coin and its orb: each must
// still stand out of the rest where it is loud. The hits come a frame apart, five in a tenth of a second, and
// are heard as one climbing run over the others.
TEST_F(SpearSoundsTest, EachSoundOfAMultiKillStandsOverTheRest) {
    std::map<int, std::vector<double>> overs;
    std::map<int, std::vector<double>> inBands;
    for (const VoiceReport& report : TracedThrow(10, 0.8f)) {
        overs[report.kind].push_back(Over(report));
        inBands[report.kind].push_back(OverInItsBands(report));
    }
    for (const AudioType kind : {AudioType::EnemyHit, AudioType::Coin, AudioType::ExperienceOrb}) {
        const std::string name = Varnook::EnumExt::ToString(kind);
        ASSERT_FALSE(overs[static_cast<int>(kind)].empty()) << name;
        const double over = Median(overs[static_cast<int>(kind)]);
        const double inItsBands = Median(inBands[static_cast<int>(kind)]);
        EXPECT_TRUE(over >= Telling || inItsBands >= TellingInItsBands)
            << name << " in the median: " << over << " dB over the rest, " << inItsBands << " in its bands";
    }
}

// The fire track rides the throw: both come in on the frame of the throw, and the fire is heard over it.
TEST_F(SpearSoundsTest, TheSoundOfASkillRidingAThrowComesInWithTheThrowAndStandsOverTheRest) {
    GrantSkill(SkillType::Fire);
    ASSERT_TRUE(RunUntil([] { return Scene::FindFirst<ShotSkill>(true)->IsArmed(); }, 20));
    RunSeconds(1);
    AudioListener::SetTracing(true);
    Throw();
    RunSeconds(4);
    std::map<int, VoiceReport> heard;
    for (const VoiceReport& report : AudioListener::TakeReports()) heard.try_emplace(report.kind, report);
    const auto throwSound = heard.find(static_cast<int>(AudioType::Throw));
    const auto fire = heard.find(static_cast<int>(AudioType::FireTrack));
    ASSERT_NE(throwSound, heard.end());
    ASSERT_NE(fire, heard.end());
    EXPECT_EQ(fire->second.started, throwSound->second.started);
    EXPECT_TRUE(Over(fire->second) >= Telling || OverInItsBands(fire->second) >= TellingInItsBands)
        << Over(fire->second) << " dB over the rest, " << OverInItsBands(fire->second) << " in its bands";
}

TEST_F(SpearSoundsTest, ThePullLastsAsLongAsThePressAndThenLetsGo) {
    RunSeconds(1);
    AudioListener::SetTracing(true);
    Press({300, 500});
    RunFrames();
    const std::vector<float> held = MixProbe::Record(2.5f, [this] { RunFrames(); });
    constexpr std::size_t Window = AudioClip::SampleRate / 20;
    const auto loudest = [&](std::size_t start) {
        float peak = 0;
        for (const float sample : std::span(held).subspan(start, Window))
            peak = std::max(peak, std::abs(sample));
        return peak;
    };
    const float settled = loudest(AudioClip::SampleRate);
    EXPECT_GT(settled, 0.02f);
    for (std::size_t start = AudioClip::SampleRate / 2; start + Window <= held.size(); start += Window)
        EXPECT_GT(loudest(start), settled / 2) << "held at " << start;
    const auto pullEnded = [] {
        return std::ranges::any_of(AudioListener::TakeReports(), [](const VoiceReport& report) {
            return report.kind == static_cast<int>(AudioType::Pull);
        });
    };
    EXPECT_FALSE(pullEnded());

    Release();
    RunSeconds(0.4f);
    EXPECT_TRUE(pullEnded()) << "let go";
}

}  // namespace
