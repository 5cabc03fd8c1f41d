/*
 * Hides both panels at the start, then answers a finished chapter or a failed game with a chain of
 * steps: the title swells and settles, an interstitial step may follow, and after a short delay
 * the matching panel opens and counts up its numbers. The `PanelType` is handed along the chain
 * and picks the panel and the text colour at its end.
 */
#include "flow/panels/GameEndPanel.h"

#include <fmt/core.h>

#include "framework/ads/AfterInterstitial.h"
#include "framework/hub/ActionManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/time/DeferredCall.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace {

constexpr float TitleSwell = 1.2f;
constexpr float TitleGrowSeconds = 0.5f;
constexpr float TitleHoldSeconds = 0.3f;
constexpr float TitleSettleSeconds = 0.2f;
constexpr float PanelDelaySeconds = 0.4f;
constexpr float CountSeconds = 1;
constexpr char WinColor[] = "#0d76FF";
constexpr char FailColor[] = "#f11b00";

// `describe` builds the entire text for each count. The tween runs on real time, so it also counts
// while the time scale is 0.
Tween CountUp(const Ref<Text>& text, int total, std::function<std::string(int)> describe) {
    return Tween::Between(0, total, CountSeconds,
                          [text, describe](int count) { text->text = describe(count); })
        .Eased(Ease::OutQuint)
        .Unscaled()
        .Target(text);
}

void CountKillsThenMoney(const Ref<Text>& text, const char* color) {
    const int kills = ActionManager::KilledEnemyCount();
    const int money = ActionManager::TotalEarnedMoney();
    const auto killLine = [color](int count) {
        return fmt::format("KILLED <color={}>{}</color>\n", color, count);
    };
    // Repeats the final kill line, because each update replaces the whole text.
    const auto bothLines = [=](int count) {
        return fmt::format("{}MONEY <color={}>${}</color>", killLine(kills), color, count);
    };
    // The money starts counting once the kills are done. Both totals were read beforehand, so
    // later changes do not show.
    CountUp(text, kills, killLine).OnComplete([=] { CountUp(text, money, bothLines); });
}

}  // namespace

void GameEndPanel::OnFirstFrame() {
    for (const auto& panel : panels) panel->SetActive(false);
    ActionManager::OnChapterFinish.Attach(this, [this] { ShowTitle(winText, PanelType::GameWin); });
    GameManager::Instance().GameFail.Attach(this, [this] { ShowTitle(loseText, PanelType::GameFail); });
}

void GameEndPanel::ShowTitle(const Ref<Transform>& title, PanelType type) {
    // Must be read before the tween below starts the title from 0.
    const Vec3 swollen = title->LocalScale() * TitleSwell;
    title->Object().SetActive(true);
    Tween::Scale(title, swollen, TitleGrowSeconds).From(0).OnComplete([this, title, type] {
        Tween::Scale(title, 1, TitleSettleSeconds).Delay(TitleHoldSeconds).OnComplete([this, type] {
            OnTitleShown(type);
        });
    });
}

void GameEndPanel::OnTitleShown(PanelType type) {
    const auto open = [this, type] { Defer(PanelDelaySeconds, [this, type] { OpenPanel(type); }); };
    if (RemoteManager::Instance().InterOnGameEnd()) {
        open();  // The panel's buttons offer the interstitial instead.
    } else {
        // `open` is passed as the continuation, so the panel's delay of 0.4 seconds starts after
        // this step.
        AfterInterstitial(EventMessageType::none, EventMessageType::none, open);
    }
}

void GameEndPanel::OpenPanel(PanelType type) {
    Panel(type)->SetActive(true);
    for (const auto& text : killInfoTexts)
        CountKillsThenMoney(text, type == PanelType::GameWin ? WinColor : FailColor);
}
