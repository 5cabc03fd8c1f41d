#pragma once

#include "framework/types/AudioType.h"
#include "platform/scene/Component.h"

/// Makes its template heard each time it is created, as a blast is at the moment it appears.
class SoundOnCreate final : public GameComponent {
public:
    void OnCreate() override;

    AudioType sound = AudioType::Default;
};
