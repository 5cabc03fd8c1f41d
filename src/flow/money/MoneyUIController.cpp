/*
 * Keeps the counter's text in step with the stored money, at once on `OnMoneyChanged` or through a
 * timed count. Both ways write through `Show`, which records the number so that a later count
 * starts from what is displayed.
 */
#include "flow/money/MoneyUIController.h"

#include "flow/money/Earnings.h"
#include "framework/hub/ActionManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

void MoneyUIController::OnCreate() {
    moneyText = GetComponentInChildren<Text>();
    // Writes to `moneyText`, so the text must have been looked up first.
    UpdateMoneyUI();
    ActionManager::MoneyPoint = [point = moneyPoint] { return point; };
}

void MoneyUIController::OnFirstFrame() {
    ActionManager::OnMoneyChanged.Attach(this, [this] { UpdateMoneyUI(); });
}

void MoneyUIController::UpdateMoneyUI() {
    Show(Earnings::WholeMoney());
}

void MoneyUIController::UpdateMoneyUI(float time, float delay) {
    Tween::Between(shown, Earnings::WholeMoney(), time, [this](int amount) { Show(amount); })
        .Delay(delay)
        .Target(*this);
}

void MoneyUIController::Show(int amount) {
    shown = amount;
    moneyText->text = std::to_string(amount);
}
