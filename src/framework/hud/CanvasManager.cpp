/*
 * Fills in the level and money texts, switches the confetti and money area, raises a short toast
 * and keeps the banner area fitted to the screen. A toast is a rise tween followed by a timed
 * sequence that hides it, so a new toast has to end both. BannerArea must be called once from
 * outside; after that, the frame update repeats it whenever the screen's size counter moves.
 */
#include "framework/hud/CanvasManager.h"

#include "foundation/text/TextForm.h"
#include "framework/game/GameManager.h"
#include "framework/managers/SystemControlManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/input/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"

namespace {

constexpr float ToastRise = 200;
constexpr float ToastRiseSeconds = 0.5f;
constexpr float ToastStaySeconds = 0.5f;

constexpr float TabletBannerHeight = 66.5f;
constexpr float TallPhoneBannerHeight = 160;
constexpr float PhoneBannerHeight = 150;

}  // namespace

void CanvasManager::InitializeLevelTexts() {
    if (levelText) levelText->text = "Lv." + std::to_string(PrefManager::GetLevel());
    if (moneyText) moneyText->text = "$" + Varnook::TextForm(PrefManager::GetMoney());
}

void CanvasManager::Confetti() {
    confetti->SetActive(true);
}

void CanvasManager::ActivateMoneyArea(bool active) {
    moneyArea->SetActive(active);
}

void CanvasManager::ToastMessage(std::string toastInfo, const Ref<RectTransform>& buttonTransform) {
    // Either one left running would act on the new toast: the old rise would move it, and the old
    // pause would hide it too early.
    Tween::Kill(toastMessageGO);
    closingToast.Stop();
    toastMessageText->text = std::move(toastInfo);

    const auto toast = toastMessageGO->GetComponent<RectTransform>();
    if (buttonTransform) {
        toast->SetAnchoredPosition({toast->AnchoredPosition().x, buttonTransform->AnchoredPosition().y});
    } else {
        toast->SetAnchoredPosition(defaultToastPos);
    }
    toastMessageGO->SetActive(true);

    // From a button at height 300 the toast climbs to 500 in 0.5 seconds, then stays for another
    // 0.5. Unscaled time keeps it moving while game time is stopped.
    UiTween::MoveY(toast, toast->AnchoredPosition().y + ToastRise, ToastRiseSeconds)
        .Eased(Ease::Linear)
        .Unscaled()
        .Id(toastMessageGO)
        .OnComplete([this] { closingToast = StartSequence(CloseToast()); });
}

Sequence CanvasManager::CloseToast() {
    co_await RealSeconds(ToastStaySeconds);
    toastMessageGO->SetActive(false);
}

void CanvasManager::OnUpdate() {
    if (bannerSizedFor && *bannerSizedFor != Screen::SizeChanges()) BannerArea();
}

void CanvasManager::BannerArea() {
    // Recorded before the early return, so a hidden banner is checked again after a resize too.
    bannerSizedFor = Screen::SizeChanges();
    const bool shown = RemoteManager::Instance().BannerToggle();
    bannerArea->Object().SetActive(shown);
    if (!shown) return;

    const SystemControlManager& device = GameManager::Instance().SystemControlManager();
    const float phoneHeight = device.AboveIphone8() ? TallPhoneBannerHeight : PhoneBannerHeight;
    bannerArea->SetSizeDelta({bannerArea->SizeDelta().x, device.IsIpad() ? TabletBannerHeight : phoneHeight});
}
