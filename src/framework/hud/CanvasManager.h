#pragma once

#include <optional>
#include <string>

#include "framework/scene/Singleton.h"

class RectTransform;
class Text;

/// Sits on the main canvas. Shows the toast, and keeps room for the banner advertisement.
class CanvasManager : public Singleton<CanvasManager> {
public:
    void OnFirstFrame() override { InitializeLevelTexts(); }
    /// Sizes the banner area again when the screen has changed size since.
    void OnUpdate() override;

    void InitializeLevelTexts();
    void Confetti();
    void ActivateMoneyArea(bool active);
    /// Rises from the button's height, or without one from `defaultToastPos`. It replaces any earlier toast.
    void ToastMessage(std::string toastInfo, const Ref<RectTransform>& buttonTransform = {});
    /// Sizes the banner area for this device, or hides it when banners are switched off.
    void BannerArea();

    Ref<Text> levelText;  ///< Optional.
    Ref<Text> moneyText;  ///< Optional.
    Ref<SceneObject> confetti;
    Ref<SceneObject> moneyArea;
    Ref<SceneObject> upgradePanel;  ///< Held for the upgrade panel; the canvas does not use it.
    Ref<Text> toastMessageText;
    Ref<SceneObject> toastMessageGO;
    Vec2 defaultToastPos;
    Ref<RectTransform> bannerArea;

private:
    Sequence CloseToast();

    SequenceHandle closingToast;
    std::optional<int> bannerSizedFor;  ///< `Screen::SizeChanges` when the banner area was sized.
};
