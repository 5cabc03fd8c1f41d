/*
 * Steps the tweens by index, on the fixed step or the frame, and funnels completion, kills and
 * errors through End. End marks a record and takes it out of the identifier index, but the record
 * stays in the list until ForgetEnded hands it back for reuse. That happens after a frame's
 * stepping or on leaving a scene, so indexes hold while callbacks run.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/scene/Callbacks.h"
#include "platform/time/Time.h"
#include "platform/tween/RunningTween.h"

namespace {

bool RunsOnFixedStep(const RunningTween& tween) {
    // There are no fixed steps at time scale 0, so the frame stands in for them.
    return tween.updateType == UpdateType::Fixed && !(tween.unscaled && Time::Scale() == 0);
}

float SecondsFor(const RunningTween& tween, bool fixedStep) {
    if (!tween.unscaled) return Time::DeltaTime();
    // Real seconds covered by one fixed step: 0.02 at time scale 0.5 is 0.04. The scale is not 0
    // here, because RunsOnFixedStep sends unscaled tweens to the frame in that case.
    return fixedStep ? Time::FixedDeltaTime / Time::Scale() : Time::RealDeltaTime();
}

}  // namespace

std::size_t TweenRunner::IdHash::operator()(const TweenId& id) const {
    return std::hash<std::string>()(id.name) ^ std::hash<int>()(id.number);
}

std::shared_ptr<RunningTween> TweenRunner::Add() {
    return spareRecords.AddTo(tweens);
}

void TweenRunner::SetId(RunningTween& tween, TweenId id) {
    if (const auto listed = byId.find(tween.id); listed != byId.end()) {
        std::erase(listed->second, &tween);
        // Empty lists are dropped, so the map holds only identifiers in use.
        if (listed->second.empty()) byId.erase(listed);
    }
    tween.id = std::move(id);
    // The default identifier is not listed, which is why it matches nothing.
    if (tween.id != TweenId()) byId[tween.id].push_back(&tween);
}

void TweenRunner::Kill(const TweenId& id) {
    // Taken out first, so that a tween started by a kill callback lives on.
    const auto listed = byId.extract(id);
    if (!listed) return;
    // Each kill calls SetId, which would erase from this very list, were it still in the map.
    for (RunningTween* tween : listed.mapped()) Kill(*tween);
}

bool TweenRunner::IsTweening(const TweenId& id) const {
    const auto listed = byId.find(id);
    return listed != byId.end() &&
           std::ranges::any_of(listed->second, [](const RunningTween* tween) { return tween->IsActive(); });
}

int TweenRunner::ActiveCount() const {
    return static_cast<int>(
        std::ranges::count_if(tweens, [](const auto& tween) { return tween->IsActive(); }));
}

void TweenRunner::RunFrame() {
    StepAll(false);
    ForgetEnded();
}

void TweenRunner::StepAll(bool fixedStep) {
    // By index, because callbacks start more tweens; those wait for the next step.
    const std::size_t count = tweens.size();
    for (std::size_t index = 0; index < count && !IsSceneLeaving(); ++index) {
        // Refers to the record and not to the vector's element, so it stays valid when a
        // callback's new tween makes the vector grow.
        RunningTween& tween = *tweens[index];
        if (!tween.IsActive()) {
            // Tweens whose target has died get their onKill here, on whichever step comes first.
            // For those already ended this does nothing.
            Kill(tween);
        } else if (RunsOnFixedStep(tween) == fixedStep) {
            Step(tween, SecondsFor(tween, fixedStep));
        }
    }
}

void TweenRunner::Step(RunningTween& tween, float seconds) {
    try {
        if (tween.Advance(seconds)) End(tween, true);
    } catch (const std::exception& error) {
        ReportCallbackError(nullptr, error);
        Kill(tween);  // It would throw again in every frame.
    }
}

void TweenRunner::End(RunningTween& tween, bool completed) {
    // Set before the callbacks, so a Kill from inside onComplete returns here and onKill runs
    // once.
    if (std::exchange(tween.ended, true)) return;
    // Released before the callbacks too, so they no longer find this tween by its identifier and
    // can give it to a new one.
    SetId(tween, {});
    if (completed && tween.onComplete) RunGuarded(nullptr, tween.onComplete);
    if (tween.onKill) RunGuarded(nullptr, tween.onKill);
}

void TweenRunner::ForgetEnded() {
    spareRecords.TakeBackEnded(tweens, [](const RunningTween& tween) { return tween.ended; });
}

void TweenRunner::LeaveScene() {
    for (const auto& tween : tweens) {
        if (tween->target && tween->target->alive) continue;
        // Marked directly instead of through End, which would run the callbacks. The index must
        // still be cleared, as the record will be reused.
        tween->ended = true;
        SetId(*tween, {});
    }
    ForgetEnded();
}
