#pragma once

#include "framework/types/MapTypes.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"

/// A decoration, or a part of one. It pops in, and shrinks away when the wave is won.
class EnvironmentItem : public GameComponent {
public:
    /// With no materials it keeps its own.
    void Init(const std::vector<MaterialPtr>& mats);

    SpecialPointType EnvironmentType() const { return environmentType; }

    void OnCreate() override;

    SpecialPointType environmentType = SpecialPointType::None;

private:
    void OnGameWin();
};
