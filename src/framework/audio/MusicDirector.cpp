#include "framework/audio/MusicDirector.h"

#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioWork.h"

AudioType MusicDirector::LoopFor(GameState state) {
    switch (state) {
        case GameState::GameInitialized:
        case GameState::GameFailed:
        case GameState::ChapterCompleted:
            return AudioType::TitleMusic;
        case GameState::GameStopped:
            return AudioType::Default;
        default:
            return AudioType::PlayMusic;
    }
}

void MusicDirector::OnCreate() {
    GameSound::Prepare();
}

void MusicDirector::OnUpdate() {
    const AudioWork work;
    // Nothing else reads the Music switch: without this it would read OFF while the music played on.
    AudioListener::SetLayerLevel(AudioLayer::Music, PrefManager::GetMusic() != 0 ? 1.f : 0.f);
    const AudioType loop = LoopFor(GameManager::GameState());
    if (loop != AudioType::Default) GameSound::PlayMusic(loop);
}
