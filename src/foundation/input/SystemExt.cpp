/*
 * Asks the current event system about the pointer, testing what lies under it only when the
 * interface has not already claimed it.
 */
#include "foundation/input/SystemExt.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

bool Varnook::SystemExt::IsPointerOverUI() {
    const EventSystem& interface = EventSystem::Current();
    return interface.ClaimsPointer() || interface.HasTargetAt(Input::PointerPosition());
}
