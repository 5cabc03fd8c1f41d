#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

/// The clips made by our synthesiser from the recipes "assets/audio/<name>.json". Each is made once for the
/// process, on a thread of its own, and shared by every engine, since a recipe never changes while the game
/// runs.
///
/// Nothing here throws. A recipe that cannot be read or made leaves its clip silent, and the log says why
/// once, naming the file and key. Main thread only.
namespace ClipLibrary {

/// Starts making those not yet made, in this order, and returns at once. A missing recipe is left for the
/// others to report.
void Prepare(const std::vector<std::string>& names);
/// Made first if nobody asked for it before, and waited for, but no longer than the patience: none when
/// that runs out, or when the recipe is missing or faulty.
std::shared_ptr<const AudioClip> Get(const std::string& name);
/// None while it is still being made, or when it has no recipe.
std::shared_ptr<const AudioClip> TryGet(const std::string& name);

/// Leaves that clip silent for the rest of the run, and logs why, unless its fault has been told already.
void Refuse(const std::string& name, std::string_view problem);

/// How long `Get` waits for a clip still being made. The game holds a frame no longer than this; tests, which
/// listen to every sound from the first frame on, wait as long as it takes.
void SetPatience(std::chrono::milliseconds patience);

}  // namespace ClipLibrary
