#pragma once

#include <optional>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class Canvas;
class Graphic;
class SceneObject;

/// Knows the running canvases, and turns one finger at a time into presses and clicks on their elements.
class EventSystem : public EngineService<EventSystem> {
public:
    /// Every ray-cast target under a screen point (pixels from the lower left), topmost first.
    std::vector<Ref<Graphic>> RaycastAll(Vec2 screenPoint) const;
    /// Whether any is, without listing them.
    bool HasTargetAt(Vec2 screenPoint) const;

    /// Whether the pointer belongs to the interface for the rest of this frame. That is decided in the
    /// input step, before any element answers the input: the pointer was over a target then, or its finger
    /// landed on one. So the release of a tap on a button that closes its panel is the interface's, and
    /// so is a press that slid off an element, until its finger lifts.
    bool ClaimsPointer() const { return claimsPointer; }

    /// The input step of a frame, for the engine.
    void RunFrame();

private:
    friend class Canvas;

    /// The object whose handlers would hear a press there.
    Ref<SceneObject> HandlerAt(Vec2 screenPoint) const;
    void ClaimPointer();
    void Press(Vec2 screenPoint);
    void Release(Vec2 screenPoint, bool cancelled);

    std::vector<Ref<Canvas>> canvases;  ///< In the order enabled.
    Ref<SceneObject> pressed;
    std::optional<int> finger;            ///< The one that holds `pressed`.
    std::vector<int> fingersOnInterface;  ///< Those down, or lifted in this frame, that landed on a target.
    bool claimsPointer = false;
};
