#include "framework/audio/SoundCue.h"

#include <map>

#include "foundation/enums/EnumExt.h"
#include "framework/types/AudioType.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/synth/RecipeLimits.h"
#include "platform/storage/Assets.h"

SoundCue SoundCue::Read(const std::string& name) {
    const JsonNode recipe = Assets::Load("audio/" + name);
    SoundCue cue;
    cue.name = name;
    cue.layer = recipe["layer"].OneOf<AudioLayer>(
        {{"world", AudioLayer::World}, {"interface", AudioLayer::Interface}, {"music", AudioLayer::Music}});
    cue.level = recipe["level"].Within(0, 1).Float();
    cue.priority = recipe["priority"].Within(0, 100).Int();
    cue.pitchSpread = recipe["pitchSpread"].Within(0, 12).Float(cue.pitchSpread);
    cue.levelSpread = recipe["levelSpread"].Within(0, 1).Float(cue.levelSpread);
    cue.climbs = recipe["climbs"].Bool(false);
    // Seconds into the clip; the mixer keeps the stretch inside the clip and longer than its crossfades.
    if (const JsonNode sustain = recipe["sustain"].Within(2, 2); sustain.Exists()) {
        cue.sustainFrom = sustain[0].Within(0, RecipeLimits::ClipSeconds).Float();
        cue.sustainTo = sustain[1].Within(0, RecipeLimits::ClipSeconds).Float();
    }
    cue.sustainLimit = recipe["sustainLimit"].Within(0, VoiceStart::LongestSustain).Float(cue.sustainLimit);
    return cue;
}

namespace {

/// A kind whose recipe cannot be read stays silent, as one without a recipe does.
SoundCue ReadOrSilence(AudioType type) {
    const std::string name = Varnook::EnumExt::ToString(type);
    if (!Assets::Has("audio/" + name)) return {};
    try {
        return SoundCue::Read(name);
    } catch (const std::exception& error) {
        ClipLibrary::Refuse(name, error.what());
        return {};
    }
}

}  // namespace

SoundCue& SoundCue::Of(AudioType type) {
    // By kind, so that a kind added anywhere in `AudioType` has a place; a map keeps each cue where it is.
    static std::map<AudioType, SoundCue> cues;
    static std::uint64_t folder = Assets::FolderChanges();
    if (folder != Assets::FolderChanges()) {
        folder = Assets::FolderChanges();
        cues = {};
    }
    const auto found = cues.find(type);
    return found != cues.end() ? found->second : cues.emplace(type, ReadOrSilence(type)).first->second;
}

const std::shared_ptr<const AudioClip>& SoundCue::Clip() {
    if (!clip && !name.empty()) clip = ClipLibrary::Get(name);
    return clip;
}

const std::shared_ptr<const AudioClip>& SoundCue::ClipIfMade() {
    if (!clip && !name.empty()) clip = ClipLibrary::TryGet(name);
    return clip;
}
