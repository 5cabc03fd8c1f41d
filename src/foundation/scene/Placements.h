#pragma once

#include "foundation/scene/ObjectRef.h"

/// Reads and writes an object's placement, whole or by axis.
///
/// For a Name of Position, LocalPosition or LocalScale: `ResetName`, `GetName`, `GetNameX`, `SetNameX` and
/// `AddNameX` (likewise Y and Z), and `SetName` and `AddName` with three components or with x and y alone.
///
/// For EulerAngle and LocalEulerAngle: `ResetNames`, `GetNames`, `GetNameX`, `SetNameX` and `AddNameX`.
/// Adding turns the object about the world's axis or its own; it does not add to the stored angle.
namespace Varnook::SceneObjectExt {

// clang-format off
#define WHOLE_VALUE(Name, initial) \
    inline Vec3 Get##Name(const ObjectRef& self) { return self->GetTransform().Name(); } \
    inline void Reset##Name(const ObjectRef& self) { self->GetTransform().Set##Name(Vec3(initial)); }

#define ONE_AXIS(Name, Whole, Letter, field) \
    inline float Get##Name##Letter(const ObjectRef& self) { return Get##Whole(self).field; } \
    inline void Set##Name##Letter(const ObjectRef& self, float value) { \
        Vec3 whole = Get##Whole(self); \
        whole.field = value; \
        self->GetTransform().Set##Whole(whole); \
    }

#define VECTOR_AXIS(Name, Letter, field) \
    ONE_AXIS(Name, Name, Letter, field) \
    inline void Add##Name##Letter(const ObjectRef& self, float value) { \
        Set##Name##Letter(self, Get##Name##Letter(self) + value); \
    }

#define FROM_FLOATS(Operation) \
    inline void Operation(const ObjectRef& self, float x, float y) { Operation(self, Vec2(x, y)); } \
    inline void Operation(const ObjectRef& self, float x, float y, float z) { \
        Operation(self, Vec3(x, y, z)); \
    }

#define VECTOR_FAMILY(Name, initial) \
    WHOLE_VALUE(Name, initial) \
    VECTOR_AXIS(Name, X, x) VECTOR_AXIS(Name, Y, y) VECTOR_AXIS(Name, Z, z) \
    inline void Set##Name(const ObjectRef& self, Vec3 value) { self->GetTransform().Set##Name(value); } \
    inline void Set##Name(const ObjectRef& self, Vec2 value) { \
        Set##Name(self, Vec3(value, Get##Name##Z(self))); \
    } \
    inline void Add##Name(const ObjectRef& self, Vec3 value) { Set##Name(self, Get##Name(self) + value); } \
    inline void Add##Name(const ObjectRef& self, Vec2 value) { Add##Name(self, Vec3(value, 0)); } \
    FROM_FLOATS(Set##Name) FROM_FLOATS(Add##Name)

#define ANGLE_AXIS(Name, Letter, field, direction, space) \
    ONE_AXIS(Name, Name##s, Letter, field) \
    inline void Add##Name##Letter(const ObjectRef& self, float degrees) { \
        self->GetTransform().Rotate(direction * degrees, space); \
    }

#define ANGLE_FAMILY(Name, space) \
    WHOLE_VALUE(Name##s, 0) \
    ANGLE_AXIS(Name, X, x, Axis::Right, space) \
    ANGLE_AXIS(Name, Y, y, Axis::Up, space) \
    ANGLE_AXIS(Name, Z, z, Axis::Forward, space)

VECTOR_FAMILY(Position, 0)
VECTOR_FAMILY(LocalPosition, 0)
VECTOR_FAMILY(LocalScale, 1)
ANGLE_FAMILY(EulerAngle, Space::World)
ANGLE_FAMILY(LocalEulerAngle, Space::Local)
// clang-format on

#undef WHOLE_VALUE
#undef ONE_AXIS
#undef VECTOR_AXIS
#undef FROM_FLOATS
#undef VECTOR_FAMILY
#undef ANGLE_AXIS
#undef ANGLE_FAMILY

inline void SetEulerAngles(const ObjectRef& self, Vec3 degrees) {
    self->GetTransform().SetEulerAngles(degrees);
}
inline void SetLocalEulerAngle(const ObjectRef& self, Vec3 degrees) {
    self->GetTransform().SetLocalEulerAngles(degrees);
}

inline void Reset(const ObjectRef& self) {
    ResetLocalPosition(self);
    ResetLocalEulerAngles(self);
    ResetLocalScale(self);
}

/// The product of the local scales up to the root.
inline Vec3 GetGlobalScale(const ObjectRef& self) {
    return self->GetTransform().LossyScale();
}
inline float GetGlobalScaleX(const ObjectRef& self) {
    return GetGlobalScale(self).x;
}
inline float GetGlobalScaleY(const ObjectRef& self) {
    return GetGlobalScale(self).y;
}
inline float GetGlobalScaleZ(const ObjectRef& self) {
    return GetGlobalScale(self).z;
}

inline void LookAt(const ObjectRef& self, Vec3 worldPosition, Vec3 worldUp = Axis::Up) {
    self->GetTransform().LookAt(worldPosition, worldUp);
}
inline void LookAt(const ObjectRef& self, const ObjectRef& target, Vec3 worldUp = Axis::Up) {
    LookAt(self, GetPosition(target), worldUp);
}

}  // namespace Varnook::SceneObjectExt
