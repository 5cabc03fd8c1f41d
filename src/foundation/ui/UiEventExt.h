#pragma once

#include "platform/time/Event.h"

namespace Varnook::UiEventExt {

/// The listener stays until the event is cleared.
inline void AddListener(Event<>& self, std::function<void()> call) {
    self.Attach(std::move(call));
}

/// In place of every listener it has.
inline void SetListener(Event<>& self, std::function<void()> call) {
    self.Clear();
    AddListener(self, std::move(call));
}

}  // namespace Varnook::UiEventExt
