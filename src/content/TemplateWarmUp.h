#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// A template builds its meshes and clips on first use and keeps them. This builds one template a frame from
/// the launch on, so that no wave pauses for a new enemy and memory does not grow with the campaign.
class TemplateWarmUp final : public GameComponent {
public:
    /// For the templates registered so far.
    static void Begin();

    void OnUpdate() override;

private:
    std::vector<std::string> waiting;
};
