#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// A template builds its meshes and clips on first use and keeps them. This builds one template a frame from
/// the launch on, so that no wave pauses for a new enemy and memory does not grow with the campaign. The
/// templates that read the enemies' and skills' files come first, within about a second of the launch: one
/// that cannot be built ends the game with a `FatalError` that names the file and key, rather than leave a
/// wave that cannot be won.
class TemplateWarmUp final : public GameComponent {
public:
    /// For the templates registered so far; `tuned` as `RegisterContent` returns them.
    static void Begin(const std::vector<std::string>& tuned);

    void OnUpdate() override;

private:
    std::vector<std::string> waiting;  ///< Taken from the back.
    std::size_t checked = 0;           ///< How many at the back are tuned.
};
