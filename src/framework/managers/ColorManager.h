#pragma once

#include "framework/managers/ScriptableBase.h"

/// Bound with the other managers; it holds nothing.
class ColorManager : public ScriptableBase {};
