/*
 * Follows a run through the game's events and a look at its state after each frame, and decides
 * when it is over. AfterFrame notices a new scene by its empty `game` and attaches the handlers,
 * which count waves and narrate while later frames run. Log messages are captured as they come and
 * relayed at the end of a frame, or by the destructor. A stall ends the run, and errors or stalls
 * make it fail.
 */
#include "Referee.h"

#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "PlaytestOptions.h"
#include "enemies/core/EnemyBaseController.h"
#include "flow/base/BaseController.h"
#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

using Varnook::EnumExt::ToString;

namespace {

// Real seconds without play, as in an open panel, before the run counts as stuck.
constexpr double LongestWait = 60;
// Seconds of actual play that a single wave may take.
constexpr double LongestWave = 300;

double ToTenths(double seconds) {
    return std::round(seconds * 10) / 10;
}

// The first two numbers in `statm` are total and resident size, counted in pages: 25,600 resident
// pages of 4,096 bytes are 100 MB. If the file cannot be read, both stay 0.
double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return ToTenths(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024));
}

}  // namespace

void Referee::AfterFrame() {
    // Comes first, since the steps below measure and narrate by it.
    now = Time::RealNow();
    if (!game) WatchScene();
    // Samples the state about once per second of the run, not per frame: at 0, 1, 2 and so on,
    // with at most one sample a frame.
    if (now >= nextHashAt) {
        hash.AddPresentState();
        ++nextHashAt;
    }
    // The upper bound is the lowest value so far, so the result can only fall: 100, 40, 70 leaves
    // 40. Health below zero counts as 0.
    lowestHealth = std::clamp(BaseController::Instance()->Health(), 0.f, lowestHealth);
    // Read after the frame, so that OnWin and OnFail, raised within the next one, still name the
    // level that was being played.
    level = PrefManager::GetLevel();
    progress.AfterFrame();
    WatchForStall();
    RelayLog();
}

bool Referee::IsOver(const PlaytestOptions& options) const {
    if (stalls > 0 || now >= options.seconds) return true;
    if (options.untilLevel && level >= *options.untilLevel) return true;
    // A win counts as stored only at the next level's call or a new scene. When the third of three
    // waves is won, `wavesStored` is still 2 and the run goes on.
    return options.waves && wavesWon >= *options.waves && wavesStored == wavesWon;
}

Json::Object Referee::Report() const {
    return {{"waves_won", wavesWon},
            {"waves_failed", wavesFailed},
            {"level", PrefManager::GetLevel()},
            {"money", PrefManager::GetMoney()},
            {"lowest_health", ToTenths(lowestHealth)},
            {"game_seconds", ToTenths(now)},
            {"errors", errors},
            {"stalls", stalls},
            {"state_hash", hash.Text()},
            {"enemies_met", Json::ArrayOf(enemiesMet)},
            {"skills_used", Json::ArrayOf(skillsUsed)},
            {"objects_at_wave_start", Json::ArrayOf(objectsAtWaveStart)},
            {"rss_mb_at_scene_load", Json::ArrayOf(megabytesAtSceneLoad)},
            {"leftovers", Json::ArrayOf(leftovers.Names())},
            {"wave_seconds", Json::ArrayOf(secondsOfWaves)}};
}

void Referee::WatchScene() {
    Say("scene loaded");
    // A new scene starts with the full wait before it, however long the last one stood still.
    lastProgressAt = now;
    wavesStored = wavesWon;
    leftovers.OnSceneLoaded();
    megabytesAtSceneLoad.push_back(ResidentMegabytes());
    game = GameManager::Instance();
    // A wave may begin by either GameStart or OnWaveLoaded, and both reset its clock through
    // OnWaveStart.
    game->GameStart.Attach(this, &Referee::OnWaveStart);
    game->GameWin.Attach(this, &Referee::OnWin);
    game->GameFail.Attach(this, &Referee::OnFail);
    ActionManager::OnWaveLoaded.Attach(this, &Referee::OnWaveStart);
    ActionManager::OnNextLevelCalled.Attach(this, [this] { wavesStored = wavesWon; });
    ActionManager::OnGameFail.Attach(this, [this] { Say("base fell"); });
    ActionManager::OnRevive.Attach(this, [this] { Say("revived"); });
    ActionManager::OnExperienceFull.Attach(this, [this] { Say("level-up"); });
    ActionManager::OnCollectableItemInteract.Attach(this, [this](CollectableItemType item) {
        Say(item == CollectableItemType::Chest ? "chest collected" : "heart collected");
    });
    ActionManager::OnChapterFinish.Attach(this, [this] { Say("chapter won"); });
    ActionManager::OnUpgrade.Attach(this, [this](const UpgradeData& upgrade) {
        Say(fmt::format("{} upgraded to {}", ToString(upgrade.type), upgrade.level));
    });
    ActionManager::OnEnemyAdd.Attach(
        this, [this](const auto& enemy) { enemiesMet.insert(ToString(enemy->enemyType)); });
    ActionManager::OnSkillPurchasedOrUpdate.Attach(
        this, [this](const auto& skill) { skillsUsed.insert(ToString(skill->skillType)); });
}

// Keeps two clocks. `lastProgressAt` follows the present while the game executes and time moves,
// so it lags only during pauses; `waveSeconds` grows only in play. The first catches a panel
// nobody closes, the second a wave that never ends.
void Referee::WatchForStall() {
    if (game->ExecuteGame() && Time::Scale() > 0) {
        lastProgressAt = now;
        waveSeconds += Time::RealDeltaTime();
    }
    if (now - lastProgressAt <= LongestWait && waveSeconds <= LongestWave) return;

    // IsOver returns true from here on, so the report of a stall and its enemies is not repeated
    // every frame.
    ++stalls;
    Say(fmt::format("STALL in state {} at time scale {}", ToString(GameManager::GameState()), Time::Scale()));
    for (const auto& enemy : ActionManager::Enemies()) {
        const Vec3 at = enemy->GetTransform().Position();
        Say(fmt::format("  {} {} at ({:.1f}, {:.1f}, {:.1f}), health {}", enemy ? "living" : "destroyed",
                        ToString(enemy->enemyType), at.x, at.y, at.z, enemy->health));
    }
}

void Referee::RelayLog() {
    // Swapping in an empty list before reading means that each message is told once.
    for (const std::string& message : std::exchange(log.messages, {})) Say(message);
    for (const std::string& error : std::exchange(log.errors, {})) {
        ++errors;
        // Every error counts, but the same text is printed only the first time: a hundred repeats
        // add 100 to `errors` and one line to the output.
        if (errorsShown.insert(error).second) Say("ERROR " + error);
    }
}

// Handlers that run inside a frame print the time of the frame before, as `now` moves on only in
// AfterFrame.
void Referee::Say(std::string_view what) const {
    fmt::print("{:7.1f} s  {}\n", now, what);
}

void Referee::OnWaveStart() {
    waveSeconds = 0;
    progress.OnWaveStart();
    objectsAtWaveStart.push_back(static_cast<int>(Scene::Objects().size()));
}

void Referee::OnWin() {
    ++wavesWon;
    // Failures add their time to this list too, so it holds wins and losses in the order they
    // came.
    secondsOfWaves.push_back(ToTenths(waveSeconds));
    Say(fmt::format("level {} won in {:.1f} s, health {:.0f}, money {:.0f}", level, waveSeconds,
                    BaseController::Instance()->Health(), PrefManager::GetMoney()));
    progress.OnWin();
    leftovers.OnWin();
}

void Referee::OnFail() {
    ++wavesFailed;
    progress.OnFail();
    secondsOfWaves.push_back(ToTenths(waveSeconds));
    Say(fmt::format("level {} failed after {:.1f} s", level, waveSeconds));
}
