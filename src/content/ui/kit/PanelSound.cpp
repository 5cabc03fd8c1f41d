/*
 * Ties the two panel sounds to being enabled and disabled, so code that shows a panel needn't play
 * them.
 */
#include "content/ui/kit/PanelSound.h"

#include "framework/audio/GameSound.h"
#include "framework/types/AudioType.h"

namespace Ui {

void PanelSound::OnEnable() {
    GameSound::Play(AudioType::PanelOpen);
}

void PanelSound::OnDisable() {
    GameSound::Play(AudioType::PanelClose);
}

}  // namespace Ui
