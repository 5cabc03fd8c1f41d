#pragma once

#include "framework/scene/Singleton.h"

// Components without behaviour, kept so that templates which carry them still build.

class FeverController : public GameComponent {};
class ComboController : public GameComponent {};
class PlayerAnimatorController : public GameComponent {};
class FinishController : public Singleton<FinishController> {};
