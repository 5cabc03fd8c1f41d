/*
 * Plays the chosen sound once, from the component's creation callback.
 */
#include "content/particles/SoundOnCreate.h"

#include "framework/audio/GameSound.h"

void SoundOnCreate::OnCreate() {
    GameSound::Play(sound);
}
