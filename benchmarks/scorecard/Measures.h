#pragma once

#include <filesystem>

class Scorecard;

// These launch the programs in `programs`, each time as a new process with nothing built or loaded.
void MeasureCampaign(Scorecard& card, const std::filesystem::path& programs);
void MeasureStartup(Scorecard& card, const std::filesystem::path& programs);
void MeasureChapter(Scorecard& card, const std::filesystem::path& programs);

// These run the game in this process.
void MeasureUndrawnCrowd(Scorecard& card);
void MeasureDrawnCrowd(Scorecard& card);
void MeasureOrdinaryWaves(Scorecard& card);
