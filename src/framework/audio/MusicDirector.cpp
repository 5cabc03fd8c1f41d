#include "framework/audio/MusicDirector.h"

#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioWork.h"

AudioType MusicDirector::LoopFor(GameState state, bool sceneHasPlayed) {
    switch (state) {
        case GameState::GameInitialized:
            return sceneHasPlayed ? AudioType::Default : AudioType::TitleMusic;
        case GameState::GameFailed:
        case GameState::ChapterCompleted:
            return AudioType::TitleMusic;
        case GameState::GameStopped:
            return AudioType::Default;
        default:
            return AudioType::PlayMusic;
    }
}

namespace {

// Nothing else reads the Music switch: without this it would read OFF while the music played on.
void FollowMusicSwitch() {
    AudioListener::SetLayerLevel(AudioLayer::Music, PrefManager::GetMusic() != 0 ? 1.f : 0.f);
}

}  // namespace

// Before anything sounds, so that switches saved off are silent from the first sample.
void MusicDirector::OnCreate() {
    GameSound::Prepare();
    AudioListener::SetVolume(PrefManager::GetSound() != 0 ? 1.f : 0.f);
    FollowMusicSwitch();
}

void MusicDirector::OnUpdate() {
    const AudioWork work;
    FollowMusicSwitch();
    const AudioType loop = LoopFor(GameManager::GameState(), played);
    if (loop == AudioType::Default) return;
    GameSound::PlayMusic(loop);
    played |= loop == AudioType::PlayMusic;
}
