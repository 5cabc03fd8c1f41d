#include "platform/animation/AnimationPlayer.h"

#include "platform/animation/Animator.h"
#include "platform/core/FreeAll.h"
#include "platform/scene/Callbacks.h"

void AnimationPlayer::Add(Animator& animator) {
    animators.emplace_back(animator);
}

void AnimationPlayer::RunFrame() {
    std::erase_if(animators, [](const auto& animator) {
        if (animator) return false;
        // A handle may keep a destroyed one for the rest of the scene, and with it its whole skeleton.
        if (animator.Cell()->entity) FreeAll(animator->bones, animator->poses, animator->blendFrom);
        return true;
    });
    // By index, because a clip event may create animators.
    for (std::size_t i = 0; i < animators.size() && !IsSceneLeaving(); ++i) {
        Animator* animator = animators[i].Get();
        if (animator && animator->IsRunning()) RunGuarded(animator, [&] { animator->Advance(); });
    }
}
