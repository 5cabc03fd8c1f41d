#pragma once

#include <filesystem>
#include <span>

#include "Referee.h"
#include "game/Progress.h"
#include "game/Tour.h"
#include "platform/Engine.h"
#include "players/FightingRobot.h"

/// One launch of the real game, played by the skilled robot. An error or a stall ends the trial.
class Session {
public:
    static constexpr int FramesPerSecond = 20;

    enum class Course { Tour, FreePlay };

    /// Starts the engine, which reads the preferences. The first frame loads the scene.
    Session(const std::filesystem::path& folder, int seed, Course chosen);

    /// The referee expects level orders made of whole chapters. Without it, errors and a tour that does not
    /// end are still found.
    void DismissReferee() { refereed = false; }

    bool IsOver() const;
    void RunFrame();
    void Play();
    /// As `Play`, and notes the progress after every frame.
    History Record();
    /// Ends the engine, as closing the window does.
    void Quit() { engine.reset(); }

    /// How many of the log's messages so far contain `text`.
    int TimesSaid(std::string_view text) const;

    /// Launches the game, and requires that it starts without complaint and keeps one of those moments;
    /// `exactly` its upgrades too, not more.
    static void RequireNextStartKeeps(const std::filesystem::path& folder, std::span<const Progress> moments,
                                      bool exactly = false);

private:
    Referee referee;
    MessageLog::Capture log;  ///< After the referee, whose own it replaces.
    std::optional<Engine> engine;
    Course course;
    Tour tour;
    std::optional<FightingRobot> robot;
    int frames = 0;
    bool refereed = true;
};
