#pragma once

#include <list>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/render/Lighting.h"

class Camera;
class Drawable;

/// Everything there is to draw, in creation order. Components enter and leave it by themselves.
class RenderWorld : public EngineService<RenderWorld> {
public:
    std::list<Drawable*> drawables;
    std::vector<Camera*> cameras;
    Lighting lighting;
};
