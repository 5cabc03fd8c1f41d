#pragma once

#include "platform/tween/Tween.h"

class Graphic;
class Image;
class RectTransform;

/// Tweens of interface elements. Each ends with its element; see `Tween` for the options.
namespace UiTween {

Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);
Tween Fade(const Ref<Graphic>& graphic, float toAlpha, float seconds);
Tween Fill(const Ref<Image>& image, float to, float seconds);

// Of the anchored position.
Tween Move(const Ref<RectTransform>& rect, Vec2 to, float seconds);
Tween MoveX(const Ref<RectTransform>& rect, float to, float seconds);
Tween MoveY(const Ref<RectTransform>& rect, float to, float seconds);

}  // namespace UiTween
