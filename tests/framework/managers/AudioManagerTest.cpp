/*
 * Checks that playing a kind of sound creates a source that lives as long as its clip, and that a
 * missing clip or muted sound gives none.
 */
#include "framework/managers/AudioManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/Assets.h"
#include "support/EngineTest.h"

namespace {

using AudioManagerTest = EngineTest;

TEST_F(AudioManagerTest, PlaysTheClipOfAKindForItsLengthWhileSoundIsOn) {
    AudioManager audio(Assets::Load("ScriptableManagers/AudioManager"));
    audio.clips.clear();
    audio.PlayAudio(AudioType::Default);
    EXPECT_TRUE(Scene::Objects().empty());

    // One second of silence: SampleRate samples. The source must therefore still play at 0.9 s and
    // be gone at 1.1 s.
    audio.clips.push_back(
        std::make_shared<const AudioClip>("DEFAULT", std::vector(AudioClip::SampleRate, 0.f)));
    audio.PlayAudio(AudioType::Default);
    const auto source = Scene::FindFirst<AudioSource>();
    RunSeconds(0.9f);
    EXPECT_TRUE(source && source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source);

    EXPECT_FALSE(audio.GetAudio(AudioType::Default)->IsPlaying());
    PrefManager::SetSound(0);
    EXPECT_FALSE(audio.GetAudio(AudioType::Default));
}

}  // namespace
