#include "framework/managers/AudioManager.h"

#include <strings.h>

#include "foundation/enums/EnumExt.h"
#include "framework/saves/PrefManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/JsonNode.h"

AudioManager::AudioManager(const JsonNode& asset) {
    for (const JsonNode& name : asset["clips"].Items()) clips.push_back(AudioClip::Load(name.String()));
}

void AudioManager::PlayAudio(AudioType type) const {
    const Ref<AudioSource> source = GetAudio(type);
    if (!source) return;
    source->Play();
    Destroy(source->Object(), source->clip->Length());
}

Ref<AudioSource> AudioManager::GetAudio(AudioType type) const {
    const std::string name = Varnook::EnumExt::ToString(type);
    const auto found = std::ranges::find_if(
        clips, [&](const auto& clip) { return strcasecmp(clip->name.c_str(), name.c_str()) == 0; });
    if (PrefManager::GetSound() == 0 || found == clips.end()) return {};

    auto& source = SceneObject::Create((*found)->name).AddComponent<AudioSource>();
    source.clip = *found;
    return source;
}
