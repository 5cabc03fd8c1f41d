// The one operation of TransformExt that needs the cameras and the interface.

#include "foundation/scene/SceneObjectExt.h"
#include "foundation/scene/TransformExt.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

void Varnook::TransformExt::Set3DObjectToUI(Subject objectTR, const Ref<Camera>& uiCamera,
                                            Subject canvasTransform, Vec3 scale) {
    const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(objectTR->Position());
    std::optional<Vec3> onCanvas;
    if (const auto rect = canvasTransform->Object().GetComponent<RectTransform>())
        onCanvas = ScreenPointToWorldPointInRectangle(*rect, onScreen, uiCamera.Get());

    objectTR->SetParent(canvasTransform);
    SceneObjectExt::SetLayer(objectTR, "UI", true);
    objectTR->SetPosition(onCanvas.value_or(Vec3(0)));
    objectTR->SetLocalScale(scale);
}
