#include "framework/audio/SoundCue.h"

#include <array>

#include "foundation/enums/EnumExt.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/storage/Assets.h"

namespace {

SoundCue Read(AudioType type) {
    const std::string name = Varnook::EnumExt::ToString(type);
    if (!Assets::Has("audio/" + name)) return {};
    const JsonNode recipe = Assets::Load("audio/" + name);
    SoundCue cue;
    cue.name = name;
    cue.layer = recipe["layer"].OneOf<AudioLayer>(
        {{"world", AudioLayer::World}, {"interface", AudioLayer::Interface}, {"music", AudioLayer::Music}});
    cue.level = recipe["level"].Float();
    cue.priority = recipe["priority"].Int();
    cue.pitchSpread = recipe["pitchSpread"].Float(cue.pitchSpread);
    cue.levelSpread = recipe["levelSpread"].Float(cue.levelSpread);
    if (const JsonNode sustain = recipe["sustain"]; sustain.Exists()) {
        if (sustain.Size() != 2) sustain.Fail("must be [from, to], in seconds");
        cue.sustainFrom = sustain[0].Float();
        cue.sustainTo = sustain[1].Float();
    }
    return cue;
}

}  // namespace

SoundCue& SoundCue::Of(AudioType type) {
    static std::array<std::unique_ptr<SoundCue>, static_cast<std::size_t>(AudioType::TitleMusic) + 1> cues;
    auto& cue = cues.at(static_cast<std::size_t>(type));
    if (!cue) cue = std::make_unique<SoundCue>(Read(type));
    return *cue;
}

const std::shared_ptr<const AudioClip>& SoundCue::Clip() {
    if (!clip && !name.empty()) clip = ClipLibrary::Get(name);
    return clip;
}

const std::shared_ptr<const AudioClip>& SoundCue::ClipIfMade() {
    if (!clip && !name.empty()) clip = ClipLibrary::TryGet(name);
    return clip;
}
