#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/managers/ScriptableBase.h"
#include "platform/scene/Ref.h"

struct AudioClip;
class AudioSource;
class JsonNode;

enum class AudioType;  // framework/types/AudioType.h

/// The catalogue of sounds: a clip for each recipe in `assets/audio/`, so its asset lists none. With the
/// Sound switch off, or for a kind without a clip, it does nothing.
class AudioManager : public ScriptableBase {
public:
    explicit AudioManager(const JsonNode& asset);

    /// On an object that lasts as long as the clip.
    void PlayAudio(AudioType type) const;
    /// A new source that holds the clip and is not playing; its object is the caller's to destroy.
    Ref<AudioSource> GetAudio(AudioType type) const;

    std::vector<std::shared_ptr<const AudioClip>> clips;

private:
    std::vector<std::string> catalogue;  ///< The names of the clips, made or still being made.
};
