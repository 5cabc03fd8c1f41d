#pragma once

#include "foundation/collections/IEnumerableExt.h"
#include "platform/input/Input.h"

namespace Varnook::BooleanExt {

/// False for an empty list.
template <class List>
bool AllSame(const List& list) {
    return IEnumerableExt::Distinct(list).size() == 1;
}

/// True for an empty list.
template <class List>
bool AllDifferent(const List& list) {
    return IEnumerableExt::Distinct(list).size() == std::size(list);
}

/// In this frame.
inline bool IsMouseMoved() {
    return Input::GetAxis("Mouse X") != 0 || Input::GetAxis("Mouse Y") != 0;
}

}  // namespace Varnook::BooleanExt
