#pragma once

#include "framework/scene/Singleton.h"

// Components that mark an object and have no behaviour.

class CubeManager : public Singleton<CubeManager> {};

class PixelIdentity : public GameComponent {};
