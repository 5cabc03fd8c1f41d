#pragma once

#include "foundation/enums/NamedEnum.h"

/// A kind of sound. Each but `Default` is the recipe of its name in `assets/audio/`, in any case.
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
