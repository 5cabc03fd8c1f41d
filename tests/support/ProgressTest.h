#pragma once

#include <string>

#include "support/GameTest.h"
#include "support/Skills.h"

class SkillBar;

/// What a probe has been asked to do.
struct SkillCalls : GameComponent {
    int activations = 0;
    int takings = 0;
};

/// The game with every skill's behaviour replaced by a probe, for tests of what drives the skills.
class ProgressTest : public GameTest {
protected:
    /// `StartEmptyWave` with the probes in place. The once-per-shot skills go off on `OnFireArrow`.
    void StartWithProbes();
    /// Quits, launches again and starts with the probes.
    void RestartWithProbes();
    /// Wins the wave, and stops after its save has been written and before the next wave starts.
    void WinUntilSaved();

    static SkillCalls& CallsTo(SkillType type);
    static SkillBar& Slot(int index);
    static bool Shows(const std::string& objectName);
    static SkillData& Record(SkillType type) { return *ActionManager::GetSkillData(type); }
    static int OwnedCount();
};
