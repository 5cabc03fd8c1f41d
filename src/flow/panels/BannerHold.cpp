/*
 * Switches the banner off while the time scale is 0, and back on afterwards only if it did the
 * hiding itself.
 */
#include "flow/panels/BannerHold.h"

#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"

void BannerHold::OnUpdate() {
    const bool timeStands = Time::Scale() == 0;
    if (timeStands && banner->IsEnabled()) {
        banner->SetEnabled(false);
        hidden = true;
    } else if (!timeStands && hidden) {
        banner->SetEnabled(true);
        hidden = false;
    }
}
