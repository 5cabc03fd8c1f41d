#pragma once

#include "platform/scene/Component.h"

/// Marks an object, and has no behaviour.
class UpgradeManager : public GameComponent {};
