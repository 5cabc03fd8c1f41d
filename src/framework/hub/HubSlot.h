#pragma once

#include "platform/time/Event.h"
#include "platform/time/Provider.h"

/// Every slot of the hub enrols itself, so that emptying the hub cannot miss one.
class HubSlotBase {
public:
    HubSlotBase(const HubSlotBase&) = delete;
    HubSlotBase& operator=(const HubSlotBase&) = delete;

    static void EmptyAll();

protected:
    HubSlotBase();
    ~HubSlotBase() = default;

private:
    virtual void Empty() = 0;
};

template <class Slot>
class HubSlot final : public Slot, private HubSlotBase {
public:
    using Slot::operator=;

private:
    void Empty() override { Slot::Clear(); }
};

template <class... Arguments>
using HubEvent = HubSlot<Event<Arguments...>>;

template <class Signature>
using HubProvider = HubSlot<Provider<Signature>>;
