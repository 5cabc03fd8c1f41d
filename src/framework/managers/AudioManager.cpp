/*
 * Turns an audio kind into a clip by name and plays it on a scene object made for that one sound.
 * The constructor passes the catalogue to the clip library and keeps the clips that are ready.
 * GetAudio searches those first and asks the library for a listed name only after that, and
 * PlayAudio builds on GetAudio.
 */
#include "framework/managers/AudioManager.h"

#include <strings.h>

#include "foundation/enums/EnumExt.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Assets.h"

// The catalogue is every recipe in assets/audio/. The clips are made on another thread: those not yet made
// join the catalogue when first asked for.
AudioManager::AudioManager(const JsonNode& /*asset*/) : catalogue(Assets::List("audio")) {
    ClipLibrary::Prepare(catalogue);
    for (const std::string& name : catalogue)
        if (auto clip = ClipLibrary::TryGet(name)) clips.push_back(std::move(clip));
}

void AudioManager::PlayAudio(AudioType type) const {
    const Ref<AudioSource> source = GetAudio(type);
    if (!source) return;
    source->Play();
    Destroy(source->Object(), source->clip->Length());
}

Ref<AudioSource> AudioManager::GetAudio(AudioType type) const {
    if (PrefManager::GetSound() == 0) return {};
    const std::string name = Varnook::EnumExt::ToString(type);
    // Case is ignored, so a kind and its recipe may differ in capitals.
    const auto named = [&](const std::string& other) { return strcasecmp(other.c_str(), name.c_str()) == 0; };
    std::shared_ptr<const AudioClip> clip;
    if (const auto found = std::ranges::find_if(clips, named, &AudioClip::name); found != clips.end())
        clip = *found;
    else if (const auto listed = std::ranges::find_if(catalogue, named); listed != catalogue.end())
        clip = ClipLibrary::Get(*listed);
    // Checked before the object is created, so a kind without a clip leaves no empty object in the
    // scene.
    if (!clip) return {};

    auto& source = SceneObject::Create(clip->name).AddComponent<AudioSource>();
    // The move must follow the line that reads the clip's name, because it leaves `clip` null.
    source.clip = std::move(clip);
    return source;
}
