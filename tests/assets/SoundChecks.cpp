/*
 * Reads each audio file both as a recipe and as a cue, in separate Trys, so a fault in one hides
 * none in the other.
 */
#include "assets/AssetProblems.h"
#include "framework/audio/SoundCue.h"
#include "platform/audio/synth/SoundRecipe.h"
#include "platform/storage/Assets.h"

void CheckSounds(AssetProblems& problems) {
    for (const std::string& name : Assets::List("audio")) {
        problems.Try([&] { static_cast<void>(Assets::Load("audio/" + name).As<SoundRecipe>()); });
        problems.Try([&] { static_cast<void>(SoundCue::Read(name)); });
    }
}
