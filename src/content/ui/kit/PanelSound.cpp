#include "content/ui/kit/PanelSound.h"

#include "framework/audio/GameSound.h"

namespace Ui {

void PanelSound::OnEnable() {
    GameSound::Play(AudioType::PanelOpen);
}

void PanelSound::OnDisable() {
    GameSound::Play(AudioType::PanelClose);
}

}  // namespace Ui
