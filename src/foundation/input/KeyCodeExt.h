#pragma once

#include "platform/input/Input.h"

namespace Varnook::KeyCodeExt {

using Input::GetKey;
using Input::GetKeyDown;

}  // namespace Varnook::KeyCodeExt
