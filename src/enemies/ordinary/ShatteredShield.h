#pragma once

#include "framework/types/RendererData.h"
#include "platform/scene/SceneObject.h"

class Player;

/// The giant's shield, which always faces the launcher. Its first child shows it whole.
class ShatteredShield : public GameComponent {
public:
    /// Hides the whole shield and scatters its pieces.
    void ShatterTheShield();

    void OnFirstFrame() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    std::vector<Ref<Transform>> shieldParts;    ///< Inactive until it breaks.
    std::vector<RendererData> shieldRenderers;  ///< The listed slots take the theme's enemy colour.
    bool disableLookAt = false;

private:
    Ref<Player> player;
};
