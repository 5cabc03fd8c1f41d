#pragma once

#include "platform/time/Event.h"

/// Base of the configuration assets. Each is constructed from the root of its JSON file.
class ScriptableBase : public EventOwner {
public:
    virtual ~ScriptableBase() = default;

    virtual void Initialize() {}
};
