/*
 * Turns touches into pointer callbacks on interface objects. `RunFrame` refits the canvases,
 * updates how long targets have stood still, settles who owns the pointer, and then handles lifted
 * fingers before new ones. Hit tests walk the object trees in drawing order, so the last hit in a
 * tree is its topmost; the object that answers is the hit graphic's own or its nearest ancestor
 * with a handler. `pressed` and `finger` tie a press to its release, while `sightings`, filled by
 * graphics as they are enabled, holds back presses on targets that have just appeared.
 */
#include "platform/ui/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Callbacks.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace {

bool Covers(const Graphic& graphic, Vec2 screenPoint, const Camera& camera) {
    const RectTransform& rect = graphic.GetRectTransform();
    const Vec3 scale = rect.GetTransform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const auto point = ScreenPointToWorldPointInRectangle(rect, screenPoint, &camera);
    if (!point) return false;

    // Half a unit of slack, so that rounding opens no gap at the edge of a full-screen backdrop.
    const Rect area = rect.LocalRect();
    return Rect{area.position - 0.5f, area.size + 1.f}.Contains(
        rect.GetTransform().InverseTransformPoint(*point));
}

/// In drawing order.
void AppendHits(const SceneObject& object, Vec2 screenPoint, const Camera& camera,
                std::vector<Ref<Graphic>>& hits) {
    // A parent goes in before its children, and they in sibling order, which `RaycastAll` relies
    // on when it reverses the list.
    const auto graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->raycastTarget && graphic->IsRunning() && Covers(*graphic, screenPoint, camera)) {
        hits.push_back(graphic);
    }
    for (const auto& child : object.GetTransform().Children()) {
        if (child->Object().IsActive()) AppendHits(child->Object(), screenPoint, camera, hits);
    }
}

bool HasHit(const SceneObject& object, Vec2 screenPoint, const Camera& camera) {
    const auto graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->raycastTarget && graphic->IsRunning() && Covers(*graphic, screenPoint, camera)) {
        return true;
    }
    return std::ranges::any_of(object.GetTransform().Children(), [&](const auto& child) {
        return child->Object().IsActive() && HasHit(child->Object(), screenPoint, camera);
    });
}

bool HasHandler(const SceneObject& object) {
    return object.GetComponent<IPointerDownHandler>() || object.GetComponent<IPointerUpHandler>() ||
           object.GetComponent<IPointerClickHandler>();
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*callback)(const PointerEvent&), Vec2 screenPoint) {
    if (!object) return;
    for (const auto& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        // Checked anew for each component, because an earlier handler may have disabled this one
        // or begun to leave the scene.
        if (!handler || !component->IsRunning() || IsSceneLeaving()) continue;
        RunGuarded(component.Get(), [&] { (handler->*callback)({screenPoint}); });
    }
}

/// Where a target of a screen canvas stands on it, and how large it is drawn there: unchanged by a resize.
std::optional<Vec3> PoseOnCanvas(const Graphic& graphic) {
    const auto canvas = graphic.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsScreenCanvas()) return std::nullopt;
    const Transform& plane = canvas->GetTransform();
    const Vec3 place = plane.InverseTransformPoint(graphic.GetTransform().Position());
    // Dividing by the canvas's own scale cancels what a refit changes. A pop from 0.99 to 1 counts
    // as one unit of travel.
    const float scale = graphic.GetTransform().LossyScale().y / plane.LossyScale().y;
    // One scale step weighs as much as a hundred canvas units of travel, so that one test sees both.
    return Vec3(place.x, place.y, scale * 100);
}

/// Canvas units in a frame, with a scale change weighed as in `PoseOnCanvas`: fine enough to see the slow
/// end of an eased entrance.
constexpr float StillWithin = 0.1f;

}  // namespace

std::vector<Ref<Graphic>> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<Ref<Graphic>> hits;
    for (const auto& canvas : canvases) {
        if (canvas->IsScreenCanvas()) AppendHits(canvas->Object(), screenPoint, *canvas->camera, hits);
    }
    // Reversal puts the topmost first, and the stable sort keeps that among canvases of equal
    // order: hits a1, a2 on the first canvas and b1 on the second become b1, a2, a1.
    std::ranges::reverse(hits);
    std::ranges::stable_sort(hits, std::greater(), [](const Ref<Graphic>& hit) {
        return hit->GetComponentInParent<Canvas>()->sortingOrder;
    });
    return hits;
}

bool EventSystem::HasTargetAt(Vec2 screenPoint) const {
    return std::ranges::any_of(canvases, [&](const Ref<Canvas>& canvas) {
        return canvas->IsScreenCanvas() && HasHit(canvas->Object(), screenPoint, *canvas->camera);
    });
}

std::vector<EventSystem::Sighting>::iterator EventSystem::SightingOf(const Graphic& graphic) {
    return std::ranges::find(sightings, &graphic, [](const Sighting& seen) {
        return static_cast<const Graphic*>(seen.graphic.Get());
    });
}

bool EventSystem::HasBeenSeen(const Graphic& target) const {
    const auto sighting = const_cast<EventSystem*>(this)->SightingOf(target);
    if (sighting == sightings.end()) return false;
    // The later of the two times counts: shown at 10.0 s and last moved at 10.4 s, a target
    // answers from 10.7 s.
    return Time::RealNow() - std::max(sighting->shownAt, sighting->movedAt) >= SeenSeconds;
}

void EventSystem::Show(Graphic& graphic) {
    const double now = Time::RealNow();
    // The pose stays empty until the first `WatchEntrances`, so that the place where it is first
    // found is not taken for a movement.
    sightings.push_back({graphic, now, now, std::nullopt});
}

void EventSystem::Hide(const Graphic& graphic) {
    const auto sighting = SightingOf(graphic);
    if (sighting == sightings.end()) return;
    *sighting = std::move(sightings.back());
    sightings.pop_back();
}

// A panel springs up, slides in or its cards pop one by one: until its targets stand still where they will
// stay, the player cannot have aimed at them.
void EventSystem::WatchEntrances() {
    const double now = Time::RealNow();
    for (Sighting& sighting : sightings) {
        // After the limit `movedAt` is left alone, so a button that keeps pulsing can still be
        // pressed.
        if (!sighting.graphic->raycastTarget || now - sighting.shownAt > EntranceLimitSeconds) continue;
        const auto pose = PoseOnCanvas(*sighting.graphic);
        if (pose && sighting.pose && glm::distance(*pose, *sighting.pose) > StillWithin)
            sighting.movedAt = now;
        // Stored even after a small step, so the threshold applies to one frame's travel and not
        // to the sum.
        sighting.pose = pose;
    }
}

void EventSystem::RunFrame() {
    // Must come before the hit tests below, which depend on where the canvases stand.
    for (const auto& canvas : canvases) canvas->FitToScreen();
    WatchEntrances();
    ClaimPointer();

    // Releases go first, so a finger that lands in the frame the holder lifts can take over at
    // once.
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId != finger || !touch.IsLifted()) continue;
        finger.reset();
        Release(touch.position, touch.phase == TouchPhase::Canceled);
    }
    for (const Touch& touch : Input::Touches()) {
        if (finger || touch.phase != TouchPhase::Began) continue;
        Press(touch.position);
        // A press that finds no handler leaves `finger` empty, so another finger that lands can
        // still press.
        if (pressed) finger = touch.fingerId;
    }
}

void EventSystem::ClaimPointer() {
    const auto touches = Input::Touches();
    // A lifted finger is still listed among the touches in its last frame, so its claim lasts
    // through that frame and is dropped in the next.
    std::erase_if(fingersOnInterface,
                  [&](int id) { return std::ranges::find(touches, id, &Touch::fingerId) == touches.end(); });
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && HasTargetAt(touch.position))
            fingersOnInterface.push_back(touch.fingerId);
    }
    const bool pointerLandedOnTarget =
        !touches.empty() && std::ranges::count(fingersOnInterface, touches.front().fingerId) > 0;
    claimsPointer = pointerLandedOnTarget || HasTargetAt(Input::PointerPosition());
}

Ref<SceneObject> EventSystem::HandlerAt(Vec2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? Ref<SceneObject>() : HandlerOf(*hits.front());
}

Ref<SceneObject> EventSystem::HandlerOf(const Graphic& hit) {
    for (Transform* node = &hit.GetTransform(); node; node = node->Parent()) {
        if (HasHandler(node->Object())) return node->Object();
    }
    return {};
}

void EventSystem::Press(Vec2 screenPoint) {
    const auto hits = RaycastAll(screenPoint);
    // The finger is the interface's all the same, so the press neither answers nor throws.
    pressed = hits.empty() || !HasBeenSeen(*hits.front()) ? Ref<SceneObject>() : HandlerOf(*hits.front());
    Send(pressed, &IPointerDownHandler::OnPointerDown, screenPoint);
}

void EventSystem::Release(Vec2 screenPoint, bool cancelled) {
    const Ref<SceneObject> object = std::exchange(pressed, {});
    // Settled before `OnPointerUp` runs, as that handler may close or move what lies under the
    // finger. How long the target has been seen is not asked again here, only whether the same
    // object is found.
    const bool isClick = !cancelled && HandlerAt(screenPoint) == object;
    Send(object, &IPointerUpHandler::OnPointerUp, screenPoint);
    if (isClick) Send(object, &IPointerClickHandler::OnPointerClick, screenPoint);
}
