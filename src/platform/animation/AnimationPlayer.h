#pragma once

#include <vector>

#include "platform/core/EngineService.h"
#include "platform/scene/Ref.h"

class Animator;

/// The animation step of a frame: advances every running animator, in the order they were created.
class AnimationPlayer : public EngineService<AnimationPlayer> {
public:
    void Add(Animator& animator);
    void RunFrame();

private:
    std::vector<Ref<Animator>> animators;
};
