#include "platform/ui/Graphic.h"

#include "platform/scene/SceneObject.h"

RectTransform& Graphic::GetRectTransform() const {
    return *GetComponent<RectTransform>();
}
