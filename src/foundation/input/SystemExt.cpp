#include "foundation/input/SystemExt.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

bool Varnook::SystemExt::IsPointerOverUI() {
    return !EventSystem::Current().RaycastAll(Input::PointerPosition()).empty();
}
