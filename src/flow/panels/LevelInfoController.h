#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

class Image;

/// Announces giant waves with a banner.
class LevelInfoController : public GameComponent {
public:
    static constexpr int GiantBanner = 1;  ///< In `levelInfoSprites`.

    void OnFirstFrame() override;

    Ref<Image> levelInfoImage;  ///< Disabled until it is first shown.
    std::vector<Sprite> levelInfoSprites;

private:
    void AnnounceWave();

    Vec3 defaultScale;  ///< Read once, because a banner ends larger than it began.
};
