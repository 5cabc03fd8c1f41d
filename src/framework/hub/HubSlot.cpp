/*
 * Lists every hub slot as it is constructed, so that `EmptyAll` can reach them all; the
 * function-local list exists before the first slot registers, whatever the order of static
 * construction.
 */
#include "framework/hub/HubSlot.h"

#include "platform/core/EngineReset.h"

namespace {

std::vector<HubSlotBase*>& Slots() {
    static std::vector<HubSlotBase*> slots;
    return slots;
}

const EngineReset emptyWithEngine(HubSlotBase::EmptyAll);

}  // namespace

HubSlotBase::HubSlotBase() {
    Slots().push_back(this);
}

void HubSlotBase::EmptyAll() {
    for (HubSlotBase* slot : Slots()) slot->Empty();
}
