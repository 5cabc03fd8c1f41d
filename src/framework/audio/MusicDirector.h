#pragma once

#include "framework/types/GameState.h"
#include "platform/scene/Component.h"

enum class AudioType;  // framework/types/AudioType.h

/// Plays the loop that suits the game's state, and keeps the music as loud as the Music switch says: the
/// calm one on the title and end panels, the lively one in play. A scene lives for a chapter or a try at one.
class MusicDirector : public GameComponent {
public:
    /// `Default` leaves whatever plays. Once this scene has played, the next wave's map comes without the
    /// title, and so does its music.
    static AudioType LoopFor(GameState state, bool sceneHasPlayed);

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool played = false;
};
