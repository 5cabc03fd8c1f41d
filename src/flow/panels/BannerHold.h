#pragma once

#include "platform/scene/Component.h"

class Graphic;

/// Hides a banner while a panel stops time, so that it never shows through the panel's backdrop, and shows
/// it again when time runs on. The banner's own motion goes on meanwhile, on real time.
class BannerHold final : public GameComponent {
public:
    void OnUpdate() override;

    Ref<Graphic> banner;

private:
    bool hidden = false;  ///< By this hold, and not by the banner's owner.
};
