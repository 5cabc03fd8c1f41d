#pragma once

namespace Varnook::SystemExt {

/// Whether the pointer is over an interface element that takes touches, or belongs to the interface in
/// this frame (`EventSystem::ClaimsPointer`): a tap that closed a panel, a press that slid off a button.
/// The first is tested afresh on every call, so an element shown in this frame counts at once.
bool IsPointerOverUI();

template <class Range, class Handler>
void ForEachWithIndex(Range&& enumerable, Handler handler) {
    int index = 0;
    for (auto&& element : enumerable) handler(element, index++);
}

}  // namespace Varnook::SystemExt
