#pragma once

#include "platform/scene/Templates.h"
#include "skills/slots/SkillBaseController.h"

class SpikeLog;

/// SPIKE LOG: rolls a log, `value` long, down the launcher's lane. It bursts on its `count`th enemy.
class SpikeLogController : public SkillBaseController {
public:
    void ActivateSkill(Callback onCompleteCallback) override;

    Template spikeLogPrefab;
    float modelBounceAmount = 0.75f;
    float modelDoTime = 0.35f;  ///< Seconds up, in the first bounce.

private:
    SpikeLog& FreeLog();

    std::vector<Ref<SpikeLog>> logs;
};
