#pragma once

#include "framework/scene/Singleton.h"
#include "platform/scene/Templates.h"

enum class EventMessageType;  // framework/types/EventMessageType.h

class Text;

/// Pays `TotalEarnedMoney` with a shower of coins that fly to the money counter, and then leaves the level.
class MoneyParticle : public Singleton<MoneyParticle> {
public:
    /// Only the first call does anything. A win goes on to the next level; otherwise this one restarts.
    void MoneyFly(bool isWin, EventMessageType type, EventMessageType source);
    void MoneyCount(float money);

    void OnEnable() override;

    Ref<Transform> StartPos;
    Ref<Transform> TargetPos;
    Template Money;  ///< One coin.
    Vec3 StartSize{1};
    // A coin's final scale.
    float DoScalePhone = 0.55f;
    float DoScaleIpad = 0.85f;
    Ref<Text> moneyText;

private:
    Sequence Shower(bool isWin);
    void LaunchCoin(int index);

    Ref<SceneObject> moneyParentObject;
    int addMoney = 0;
    bool started = false;
    bool paid = false;  ///< The first coin to land pays it all.
};
