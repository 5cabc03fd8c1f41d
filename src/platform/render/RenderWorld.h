#pragma once

#include <list>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/render/Lighting.h"

class Camera;
class Drawable;
class DrawList;

/// Everything there is to draw, in creation order. Components enter and leave it by themselves.
class RenderWorld : public EngineService<RenderWorld> {
public:
    /// Starts a picture of the scene as it now stands, and returns the running cameras in drawing order.
    const std::vector<Camera*>& BeginPicture();
    /// Fills `list` anew with all that is on the camera's layers.
    void Collect(const Camera& camera, DrawList& list) const;

    std::list<Drawable*> drawables;
    std::vector<Camera*> cameras;
    Lighting lighting;

private:
    std::vector<Camera*> drawingOrder;
};
