#include "framework/audio/GameSound.h"

namespace GameSound {

void Play(AudioType, int) {}

}  // namespace GameSound
