#pragma once

#include "Trials.h"

// Each is true when it found no fault.

/// Kills the playing process, most often in or just after a frame that saves.
bool AttackWithKills(const TrialPlan& plan);
/// Kills it within a tenth of a second of buying an upgrade, and requires the money to match the upgrades.
bool AttackWithKillsAfterPurchases(const TrialPlan& plan);

/// Fails the Nth file operation of a tour, once and then for good, for every N that `plan.step` reaches.
/// Then plays the tour on a full disk and in a read-only folder.
bool AttackWithBadDisks(const TrialPlan& plan);

/// Damages one of the player's files, and plays.
bool AttackWithBadFiles(const TrialPlan& plan);

/// Feeds damaged texts to the parsers of records, level orders and rich text, two hundred to a trial.
bool AttackWithBadTexts(const TrialPlan& plan);
