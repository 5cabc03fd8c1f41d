#pragma once

#include "foundation/graphics/MaterialExt.h"

/// Tweens of one material value. A renderer that has a property block at the call is tweened through
/// its block, any other through its own copy of the material.
namespace Varnook::MaterialExt {

void DoMetallicValue(const MaterialPtr& mat, float value, Ease ease = Ease::Linear,
                     UpdateType updateType = UpdateType::Fixed, float time = 1,
                     const Tween::Callback& onComplete = {});
void DoSmoothnessValue(const MaterialPtr& mat, float value, Ease ease = Ease::Linear,
                       UpdateType updateType = UpdateType::Fixed, float time = 1,
                       const Tween::Callback& onComplete = {});

void DoMetallicValue(const Ref<Renderer>& rend, float value, Ease ease = Ease::Linear,
                     UpdateType updateType = UpdateType::Fixed, float time = 1,
                     const Tween::Callback& onComplete = {});
void DoSmoothnessValue(const Ref<Renderer>& rend, float value, Ease ease = Ease::Linear,
                       UpdateType updateType = UpdateType::Fixed, float time = 1,
                       const Tween::Callback& onComplete = {});
void DoEmissionColor(const Ref<Renderer>& rend, ::Color targetColor, Ease ease = Ease::Linear,
                     UpdateType updateType = UpdateType::Fixed, float time = 1,
                     const Tween::Callback& onComplete = {});
void DoColor(const Ref<Renderer>& rend, ::Color targetColor, int materialIndex = 0, Ease ease = Ease::Linear,
             UpdateType updateType = UpdateType::Fixed, float time = 1,
             const Tween::Callback& onComplete = {});

}  // namespace Varnook::MaterialExt
