#pragma once

#include "framework/scene/Singleton.h"

class Text;

/// The money counter. It writes to the first text below it, and publishes `MoneyPoint`.
class MoneyUIController : public Singleton<MoneyUIController> {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    void UpdateMoneyUI();
    /// Counts up or down to the stored money.
    void UpdateMoneyUI(float time, float delay);

    Ref<Transform> moneyPoint;

private:
    void Show(int amount);

    Ref<Text> moneyText;
    int shown = 0;
};
