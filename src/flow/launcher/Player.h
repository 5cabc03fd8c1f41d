#pragma once

#include <vector>

#include "framework/scene/Singleton.h"
#include "framework/types/ArrowData.h"
#include "framework/types/UpgradeData.h"

class EnemyBaseController;

/// Sits on the launcher. It keeps the tally of living enemies, decides when a wave is won, shows the
/// upgrades on the rig, and lets the rig fall apart when the wave has failed.
class Player : public Singleton<Player> {
public:
    /// The local Z of `tips` on the spear.
    static constexpr float TipsZ = -0.5f;

    void OnFirstFrame() override;

    Ref<Transform> rope;
    Ref<Transform> tips;
    Ref<SceneObject> winConfetti;
    /// What flies apart on failure. The first entry is kept for the bow.
    std::vector<Ref<Transform>> finalMoveParts;
    std::vector<ArrowPhase> arrowPhaseList;  ///< One for each level of the Count upgrade.

private:
    void AttachHandlers();
    void AssignProviders();

    void AddCollectedEnemy(const Ref<EnemyBaseController>& enemy);
    void RemoveCollectedEnemy(const Ref<EnemyBaseController>& enemy, int earnedMoney);
    void CheckGameStatus();

    void OnUpgrade(const UpgradeData& upgradeData, bool createParticle);
    void SetPhase(int countLevel);
    void OnArrowReset();
    void ShowPhase();
    void FinalMove();

    std::vector<Ref<EnemyBaseController>> totalEnemies;
    // These add up over all the waves of a scene.
    int totalEnemyCount = 0;
    int totalEarnedMoney = 0;
    int killedEnemyCount = 0;
    bool baseHasFallen = false;  ///< No wave is won from then until a revive.
    bool isSpearOut = false;
    ArrowType ownedPhase = ArrowType::FirstPhase;
};
