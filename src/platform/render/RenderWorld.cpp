/*
 * Chooses and orders the running cameras for a picture, and gathers what each one's culling mask
 * lets through.
 */
#include "platform/render/RenderWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Callbacks.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

const std::vector<Camera*>& RenderWorld::BeginPicture() {
    Clock::Current().BeginDraw();
    // Filtering and sorting work on a copy, so `cameras` keeps its own order; the next call
    // overwrites the list returned here.
    drawingOrder = cameras;
    std::erase_if(drawingOrder, [](const Camera* camera) { return !camera->IsRunning(); });
    // At equal depth, a camera that draws over others comes after them.
    std::ranges::sort(drawingOrder, {}, [](const Camera* camera) {
        // The id settles the remaining ties, as this sort is not stable.
        return std::tuple(camera->depth, camera->background, camera->Id());
    });
    return drawingOrder;
}

void RenderWorld::Collect(const Camera& camera, DrawList& list) const {
    list.Begin(View::Of(camera));
    for (Drawable* drawable : drawables) {
        if (drawable->IsRunning() && (camera.cullingMask & Layers::Mask(drawable->Object().layer)))
            RunGuarded(drawable, [&] { drawable->Draw(list); });
    }
}
