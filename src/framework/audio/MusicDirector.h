#pragma once

#include "framework/managers/AudioManager.h"
#include "framework/types/GameState.h"
#include "platform/scene/Component.h"

/// Plays the loop that suits the game's state, and keeps the music as loud as the Music switch says: the
/// calm one on the title and end panels, the lively one in play.
class MusicDirector : public GameComponent {
public:
    /// `Default` leaves whatever plays.
    static AudioType LoopFor(GameState state);

    void OnCreate() override;
    void OnUpdate() override;
};
