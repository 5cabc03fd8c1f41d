/*
 * Turns a `Box` into a placed `RectTransform`, on a new child or on an existing object; a world
 * canvas takes no box and is sized by its scale instead.
 */
#include "content/ui/kit/Layout.h"

#include "platform/ui/Canvas.h"

namespace Ui {

SceneObject& AddGroup(SceneObject& parent, std::string name, const Box& box) {
    return Place(parent.AddChild(std::move(name)), box).Object();
}

// Adds the component, so `object` must not have a `RectTransform` yet.
RectTransform& Place(SceneObject& object, const Box& box) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(box.anchorMin, box.anchorMax);
    // Relative to the anchors: `Stretch({20, 8})` gives (-40, -16), which in a 204 by 76 parent
    // leaves 164 by 60.
    rect.SetSizeDelta(box.sizeDelta);
    rect.SetAnchoredPosition(box.position);
    return rect;
}

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 localPosition,
                            float worldUnitsPerUnit) {
    SceneObject& canvas = parent.AddChild(std::move(name), localPosition);
    canvas.GetTransform().SetLocalScale(Vec3(worldUnitsPerUnit));
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    return canvas;
}

}  // namespace Ui
