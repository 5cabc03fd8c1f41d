#pragma once

#include "foundation/collections/ListExt.h"
#include "foundation/scene/Placements.h"

/// Copies of a list of scene objects, in ascending order of world position. Ties keep their order.
namespace Varnook::ListExt {

using Objects = std::vector<Ref<SceneObject>>;

template <class Selector>
Objects SortedBy(Objects objects, Selector key) {
    Sort(objects, key);
    return objects;
}

inline Objects SortByDistance(const Objects& objects, Vec3 point) {
    return SortedBy(objects, [point](const ObjectRef& object) {
        return Distance(SceneObjectExt::GetPosition(object), point);
    });
}
inline Objects SortByXValue(const Objects& objects) {
    return SortedBy(objects, SceneObjectExt::GetPositionX);
}
inline Objects SortByYValue(const Objects& objects) {
    return SortedBy(objects, SceneObjectExt::GetPositionY);
}
inline Objects SortByZValue(const Objects& objects) {
    return SortedBy(objects, SceneObjectExt::GetPositionZ);
}

}  // namespace Varnook::ListExt
