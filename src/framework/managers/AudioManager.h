#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/enums/NamedEnum.h"
#include "framework/managers/ScriptableBase.h"
#include "platform/scene/Ref.h"

struct AudioClip;
class AudioSource;
class JsonNode;

/// Each kind names the clip of the same name, in any case.
NAMED_ENUM(AudioType, Default,
           // The launcher and the spear.
           Pull, Throw, RopeReturn, EnemyHit, BossBounce, ShieldBounce, RagdollBlow,
           // Blasts and the skills, one each.
           Bomb, Explosion, ArrowRain, FireTrack, Freeze, Lightning, SteelMace, Infantry, LightOrb, Poison,
           SpikeLog, HealthRegen, BaseShield, CoolDown,
           // The base, pick-ups and rewards.
           BaseHit, BaseFall, Revive, Coin, Diamond, ExperienceOrb, LevelUp, ChestOpen, Heart, Purchase,
           CoinShower, ArrowStop,
           // The interface and banners.
           Button, PanelOpen, PanelClose, WaveBanner, GiantBanner, ChapterBanner,
           // Bosses and the map.
           BossWindUp, BossLand, BossDeath, MapSink, MapRise,
           // Music, looped.
           PlayMusic, TitleMusic);

/// The catalogue of sounds. With the Sound switch off, or for a kind without a clip, it does nothing.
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
