/*
 * Registers a graphic with the event system while it is enabled, and looks up its rectangle on
 * demand.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"

RectTransform& Graphic::GetRectTransform() const {
    return *GetComponent<RectTransform>();
}

void Graphic::OnEnable() {
    EventSystem::Current().Show(*this);
}

void Graphic::OnDisable() {
    EventSystem::Current().Hide(*this);
}
