#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/ClassTooltip.h"
#include "framework/types/GameState.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Event.h"

enum class EventMessageType;  // framework/types/EventMessageType.h

class AudioManager;
class ColorManager;
class DataManager;
class EnvironmentManager;
class LevelManager;
class MaterialManager;
class ParticleManager;
class PrefabManager;
class RectTransform;
class SpriteManager;
class SystemControlManager;
enum class RewardedAdResult;

/// The root of one load of the main scene: it owns the managers, the game state and the actions that mark
/// the course of a wave. It is not placed in the scene; the first use creates it, and that builds the map.
class GameManager : public GameComponent {
public:
    using Availability = std::function<void(bool available)>;

    static constexpr Varnook::ClassTooltip Tooltip{
        "Do not add in editor mode!\nit will automatically work at runtime"};

    GameManager();
    ~GameManager() override;

    static GameManager& Instance();

    /// Outlives reloads of the scene.
    static ::GameState GameState();
    /// Raises `OnGameStateChanged` before it stores the state. The present state is ignored.
    static void SetGameState(::GameState state);
    /// Stops the game for a panel. The maps change on real time, and a state set meanwhile would start
    /// time behind the panel: it waits for `Resume`.
    void Pause();
    /// Goes on in the state that waited, or else as it was before the pause: stopped or `GameContinue`.
    void Resume();

    /// The start button was tapped in this scene.
    bool IsGameStarted() const { return isGameStarted; }
    /// A wave is being played.
    bool ExecuteGame() const { return IsGameStarted() && !IsGameFinish(); }
    /// The chapter is won or finally lost; only a reload follows.
    bool IsChapterOver() const { return isChapterOver; }
    /// A wave is won but `NextLevel` has not stored it yet: a reload now would play it again.
    bool IsWinUnstored() const { return isWinUnstored; }

    /// The game manager's own handler of `GameStart`.
    void Initialize();
    /// Builds the next wave's map in this scene or, after a chapter's last wave, reloads the scene.
    void NextLevel();
    void RestartLevel();
    void PreviousLevel();

    // Each throws `AssetError` when its asset is missing.
    ::AudioManager& AudioManager() const;
    ::ColorManager& ColorManager() const;
    ::DataManager& DataManager() const;
    ::LevelManager& LevelManager() const;
    ::ParticleManager& ParticleManager() const;
    ::PrefabManager& PrefabManager() const;
    ::SpriteManager& SpriteManager() const;
    ::SystemControlManager& SystemControlManager() const;
    ::MaterialManager& MaterialManager() const;
    ::EnvironmentManager& EnvironmentManager() const;

    // The way to the advertising service. An `Availability` is answered within the call, and may be empty.
    void CheckInternetAvailable(const Availability& connection) const;
    void HasInterstitialAD(const Availability& isInterAvailable) const;
    void HasRewardedAD(const Availability& isRewardedAvailable) const;
    void RequestRewarded();
    void ShowInter(EventMessageType aDType, EventMessageType source, const Availability& hasInter,
                   std::function<void()> OnInterComplete);
    void ShowRewardedAD(EventMessageType adType, EventMessageType source,
                        const Ref<RectTransform>& buttonTransform, const Availability& hasRewarded,
                        std::function<void(RewardedAdResult)> onRWCallback);

    Event<> GameInit;   ///< A wave's map has started.
    Event<> GameStart;  ///< The start tap; once in a scene.
    Event<> FinishEnter;
    Event<> GameWin;   ///< The wave is cleared.
    Event<> GameFail;  ///< The failure is final.

private:
    struct Managers;

    void WakeUp();
    void AttachHandlers();
    void Game_Win();
    void Game_Fail();
    void OnWaveLoaded();
    bool IsFinalWave() const;
    /// The wave has been won or failed, and the next one has not been loaded.
    bool IsGameFinish() const { return isGameFinish; }

    std::unique_ptr<Managers> managers;
    bool isGameStarted = false;
    bool isGameFinish = false;
    bool isChapterOver = false;
    bool isWinUnstored = false;
    std::optional<::GameState> stateAfterPause;  ///< Set while paused.
};
