/*
 * Builds each tween from a getter, a setter, an end value and a duration, and names the element as
 * the tween's target. The lambdas capture their own copy of the reference, so they do not depend
 * on the caller's variable. The single-axis moves differ only in the index they pass to MoveAlong.
 */
#include "platform/ui/UiTween.h"

#include "platform/ui/Image.h"

namespace {

Tween MoveAlong(int axis, const Ref<RectTransform>& rect, float to, float seconds) {
    const auto set = [rect, axis](float value) {
        // Reads the whole position again at every step and replaces one component, so MoveX and
        // MoveY can run together on one element: a value of 5 on axis 0 turns (1, 2) into (5, 2).
        Vec2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return Tween::To([rect, axis] { return rect->AnchoredPosition()[axis]; }, set, to, seconds).Target(rect);
}

}  // namespace

Tween UiTween::Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
    const auto set = [graphic](Color color) { graphic->color = color; };
    return Tween::To([graphic] { return graphic->color; }, set, to, seconds).Target(graphic);
}

Tween UiTween::Fade(const Ref<Graphic>& graphic, float toAlpha, float seconds) {
    // Touches alpha alone, so the other channels keep whatever they hold at that moment; Tint
    // writes all of them.
    const auto set = [graphic](float alpha) { graphic->color.a = alpha; };
    return Tween::To([graphic] { return graphic->color.a; }, set, toAlpha, seconds).Target(graphic);
}

Tween UiTween::Fill(const Ref<Image>& image, float to, float seconds) {
    const auto set = [image](float amount) { image->SetFillAmount(amount); };
    return Tween::To([image] { return image->FillAmount(); }, set, to, seconds).Target(image);
}

Tween UiTween::Move(const Ref<RectTransform>& rect, Vec2 to, float seconds) {
    const auto set = [rect](Vec2 position) { rect->SetAnchoredPosition(position); };
    return Tween::To([rect] { return rect->AnchoredPosition(); }, set, to, seconds).Target(rect);
}

Tween UiTween::MoveX(const Ref<RectTransform>& rect, float to, float seconds) {
    return MoveAlong(0, rect, to, seconds);
}

Tween UiTween::MoveY(const Ref<RectTransform>& rect, float to, float seconds) {
    return MoveAlong(1, rect, to, seconds);
}
