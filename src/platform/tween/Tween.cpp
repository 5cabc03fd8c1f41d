/*
 * Builds tweens and edits them through their handle. The setters go through Edit, which locks the
 * pooled record, changes it in place and returns the same handle for chaining. Settings are plain
 * fields read later as the tween is stepped, whereas identifiers and kills go through the current
 * TweenRunner, which has its own index to keep.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/RunningTween.h"

Tween Tween::OfValue(Getter get, Setter set, const TweenValue& to, float seconds) {
    return Start<ValueMotion>(seconds, std::move(get), std::move(set), to);
}

template <class Value>
Tween Tween::Field(std::shared_ptr<Value> field, Value to, float seconds) {
    return Start<FieldMotion<Value>>(seconds, std::move(field), to);
}

// The template's body is visible only in this source file, so a further value type needs its own
// line here or its callers will not link.
template Tween Tween::Field(std::shared_ptr<float>, float, float);
template Tween Tween::Field(std::shared_ptr<Vec2>, Vec2, float);
template Tween Tween::Field(std::shared_ptr<Vec3>, Vec3, float);
template Tween Tween::Field(std::shared_ptr<Color>, Color, float);

void Tween::Kill(const TweenId& id) {
    TweenRunner::Current().Kill(id);
}

bool Tween::IsTweening(const TweenId& id) {
    return TweenRunner::Current().IsTweening(id);
}

int Tween::ActiveCount() {
    return TweenRunner::Current().ActiveCount();
}

template <class Change>
Tween& Tween::Edit(Change change) {
    // The runner sets `ended` before onComplete and onKill run, so edits made through the handle
    // inside those callbacks do nothing.
    if (const auto running = tween.Lock(); running && !running->ended) change(*running);
    return *this;
}

Tween& Tween::Eased(Ease ease, std::optional<float> overshoot, std::optional<float> period) {
    return Edit([&](RunningTween& running) {
        running.ease = ease;
        running.easeParameters = {overshoot, period};
        // A curve with keys takes precedence over `ease`, so one left from an earlier call would
        // hide the new ease.
        running.curve = {};
    });
}

Tween& Tween::Eased(const AnimationCurve& curve) {
    return Edit([&](RunningTween& running) { running.curve = curve; });
}

Tween& Tween::Delay(float seconds) {
    return Edit([&](RunningTween& running) { running.delay = std::max(seconds, 0.f); });
}

Tween& Tween::Loops(int count, LoopType type) {
    return Edit([&](RunningTween& running) {
        // Any negative count means endless and 0 becomes 1: -3 gives Forever, 0 gives 1, 3 stays
        // 3.
        running.loops = count < 0 ? Forever : std::max(count, 1);
        running.loopType = type;
    });
}

Tween& Tween::Relative() {
    return Edit([](RunningTween& running) { running.relative = true; });
}

Tween& Tween::From(const TweenValue& start) {
    // Writes the start value during this call, even if a delay is set. A motion without a single
    // start value throws to the caller here.
    return Edit([&](RunningTween& running) { running.motion->StartFrom(start); });
}

Tween& Tween::Unscaled() {
    return Edit([](RunningTween& running) { running.unscaled = true; });
}

Tween& Tween::UpdateOn(UpdateType type) {
    return Edit([&](RunningTween& running) { running.updateType = type; });
}

Tween& Tween::Id(TweenId id) {
    // The runner must move the record between its lists; writing the field directly would leave it
    // listed under the old identifier.
    return Edit([&](RunningTween& running) { TweenRunner::Current().SetId(running, std::move(id)); });
}

Tween& Tween::EndWith(std::shared_ptr<LifeCell> life) {
    if (!life) {
        // Killed before the throw, so the tween does not run on without the target it was meant to
        // end with.
        Kill();
        ThrowEmptyHandle();
    }
    return Edit([&](RunningTween& running) { running.target = std::move(life); });
}

Tween& Tween::OnStart(Callback callback) {
    return Edit([&](RunningTween& running) { running.onStart = std::move(callback); });
}

Tween& Tween::OnUpdate(Callback callback) {
    return Edit([&](RunningTween& running) { running.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(Callback callback) {
    return Edit([&](RunningTween& running) { running.onComplete = std::move(callback); });
}

Tween& Tween::OnKill(Callback callback) {
    return Edit([&](RunningTween& running) { running.onKill = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto running = tween.Lock();
    // Turns false as soon as the target dies, before the runner's next step marks the tween as
    // ended.
    return running && running->IsActive();
}

void Tween::Kill() {
    if (const auto running = tween.Lock()) TweenRunner::Current().Kill(*running);
}
