#include "foundation/enums/EnumExt.h"
#include "framework/audio/SoundCue.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/storage/Assets.h"

namespace {

/// From silence to the first sample or from the last one back, or across a loop's seam: more is a click.
constexpr float SmallStep = 0.01f;

std::vector<std::string> Catalogue() {
    return Assets::Load("ScriptableManagers/AudioManager")["clips"].List<std::string>();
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
        const std::vector<float>& samples = ClipLibrary::Get(name)->samples;
        ASSERT_GT(samples.size(), 100u) << name;
        if (Assets::Load("audio/" + name).Has("score")) {
            EXPECT_LT(std::fabs(samples.back() - samples.front()), SmallStep) << name;
        } else {
            EXPECT_LT(std::fabs(samples.front()), SmallStep) << name;
            EXPECT_LT(std::fabs(samples.back()), SmallStep) << name;
        }
    }
}

}  // namespace
