#pragma once

namespace Varnook::SystemExt {

/// Whether the pointer is over an interface element that takes touches. Tested afresh on every call.
bool IsPointerOverUI();

template <class Range, class Handler>
void ForEachWithIndex(Range&& enumerable, Handler handler) {
    int index = 0;
    for (auto&& element : enumerable) handler(element, index++);
}

}  // namespace Varnook::SystemExt
