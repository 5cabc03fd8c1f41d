#pragma once

#include "framework/game/GameManager.h"

/// Offers an interstitial, and runs `proceed` when it closes, or at once when none is shown.
inline void AfterInterstitial(EventMessageType type, EventMessageType source,
                              const std::function<void()>& proceed) {
    const auto proceedUnlessShown = [&proceed](bool shown) {
        if (!shown) proceed();
    };
    GameManager::Instance().ShowInter(type, source, proceedUnlessShown, proceed);
}
