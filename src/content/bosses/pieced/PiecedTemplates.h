#pragma once

/// The pieced boss, plain and armoured. "pieceHealth" in each one's tuning names the pieces in armour.
void RegisterPiecedBosses();
