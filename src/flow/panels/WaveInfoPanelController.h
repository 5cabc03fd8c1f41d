#pragma once

#include "platform/scene/Component.h"

class Text;

/// Starts every wave but a scene's first once its map has risen, and announces the ordinary ones.
class WaveInfoPanelController : public GameComponent {
public:
    void OnFirstFrame() override;

    Ref<Text> waveInfoText;  ///< In the world; inactive until it is first shown.

private:
    void OnWaveLoaded();

    Vec3 defaultScale;
};
