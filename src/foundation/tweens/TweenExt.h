#pragma once

#include "platform/tween/Tween.h"

class LineRenderer;

namespace Varnook::TweenExt {

/// Tweens the widths at both ends of the line.
void DoResize(const Ref<LineRenderer>& line, float startWidth, float endWidth, float time, Ease ease);

}  // namespace Varnook::TweenExt

namespace Varnook::FloatExt {

/// Tweens a private copy of the value for one second, so all that shows is the callback at the end.
void DoValue(float value, float targetValue, Ease ease = Ease::Linear,
             UpdateType updateType = UpdateType::Fixed, const Tween::Callback& onComplete = {});

}  // namespace Varnook::FloatExt
