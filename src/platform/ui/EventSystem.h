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

    /// Real seconds for which a target must have been on screen, and still after its entrance, before a
    /// press on it is answered. A tap meant for the field that lands as a panel opens chooses nothing in it.
    static constexpr double SeenSeconds = 0.3;
    /// Movement after this long on screen is a target's idle motion, a pulse or a sway, not its entrance.
    static constexpr double EntranceLimitSeconds = 1;
    /// Whether a press that lands on this target now is answered.
    bool HasBeenSeen(const Graphic& target) const;

    /// The input step of a frame, for the engine.
    void RunFrame();

private:
    friend class Canvas;
    friend class Graphic;

    /// A graphic from the moment it runs.
    struct Sighting {
        Ref<Graphic> graphic;
        double shownAt = 0;        ///< Real time.
        double movedAt = 0;        ///< Real time, during its entrance only.
        std::optional<Vec3> pose;  ///< Its place and scale on its canvas, in the last frame.
    };

    void Show(Graphic& graphic);
    void Hide(const Graphic& graphic);
    std::vector<Sighting>::iterator SightingOf(const Graphic& graphic);
    void WatchEntrances();

    /// The object whose handlers would hear a press there.
    Ref<SceneObject> HandlerAt(Vec2 screenPoint) const;
    static Ref<SceneObject> HandlerOf(const Graphic& hit);
    void ClaimPointer();
    void Press(Vec2 screenPoint);
    void Release(Vec2 screenPoint, bool cancelled);

    std::vector<Ref<Canvas>> canvases;  ///< In the order enabled.
    Ref<SceneObject> pressed;
    std::optional<int> finger;            ///< The one that holds `pressed`.
    std::vector<int> fingersOnInterface;  ///< Those down, or lifted in this frame, that landed on a target.
    bool claimsPointer = false;
    std::vector<Sighting> sightings;  ///< Of every running graphic, in no order.
};
