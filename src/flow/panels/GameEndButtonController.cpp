/*
 * Ties the button on the same object to leaving the scene, either for the next level or to restart
 * this one. Both ways pass through `Leave`, which puts an interstitial step first when the remote
 * setting asks for it.
 */
#include "flow/panels/GameEndButtonController.h"

#include "framework/ads/AfterInterstitial.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/ui/Button.h"

namespace {

void Leave(EventMessageType button, const std::function<void()>& leave) {
    // With the setting off, `GameEndPanel` has already gone through that step before opening the
    // panel, so the click leaves directly.
    if (RemoteManager::Instance().InterOnGameEnd()) {
        AfterInterstitial(button, EventMessageType::chapter_end_panel, leave);
    } else {
        leave();
    }
}

}  // namespace

void GameEndButtonController::OnFirstFrame() {
    GetComponent<Button>()->onClick.Attach(this, &GameEndButtonController::OnClick);
}

void GameEndButtonController::OnClick() const {
    if (type == ButtonType::NextButton) {
        Leave(EventMessageType::chapter_end_next_button, [] { GameManager::Instance().NextLevel(); });
    } else if (type == ButtonType::RetryButton) {
        Leave(EventMessageType::chapter_end_retry_button, [] { GameManager::Instance().RestartLevel(); });
    }
}
