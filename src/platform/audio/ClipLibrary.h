#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

/// The clips made by our synthesiser from the recipes "assets/audio/<name>.json". Each is made once for the
/// process, on a thread of its own, and shared by every engine, since a recipe never changes while the game
/// runs.
namespace ClipLibrary {

/// Starts making those not yet made, in this order, and returns at once. Throws `AssetError` for a faulty
/// recipe; a missing one is left for the others to report.
void Prepare(const std::vector<std::string>& names);
/// Waits until it is made, and makes it first if nobody asked for it before. Throws `AssetError` for a
/// missing or faulty recipe.
std::shared_ptr<const AudioClip> Get(const std::string& name);
/// None while it is still being made, or when it has no recipe.
std::shared_ptr<const AudioClip> TryGet(const std::string& name);

}  // namespace ClipLibrary
