#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/RecordPool.h"
#include "platform/tween/TweenId.h"

struct RunningTween;

/// Owns the tweens and steps them in the order they were started, so the newer of two that change the
/// same thing wins.
class TweenRunner : public EngineService<TweenRunner> {
public:
    std::shared_ptr<RunningTween> Add();
    void SetId(RunningTween& tween, TweenId id);

    void Kill(RunningTween& tween) { End(tween, false); }
    void Kill(const TweenId& id);
    bool IsTweening(const TweenId& id) const;
    int ActiveCount() const;

    // The steps of a frame, for the engine.
    void RunFixedStep() { StepAll(true); }
    void RunFrame();
    /// Drops, without callbacks, every tween but those whose target outlives the scene.
    void LeaveScene();

private:
    struct IdHash {
        std::size_t operator()(const TweenId& id) const;
    };

    void StepAll(bool fixedStep);
    void Step(RunningTween& tween, float seconds);
    void End(RunningTween& tween, bool completed);
    void ForgetEnded();

    std::vector<std::shared_ptr<RunningTween>> tweens;
    RecordPool<RunningTween> spareRecords;
    /// Only tweens that have not ended. Looked up, never walked.
    std::unordered_map<TweenId, std::vector<RunningTween*>, IdHash> byId;
};
