/*
 * Converts vectors, rotations and transforms between the engine's math types and Bullet's.
 */
#pragma once

// Only the sources in this folder see Bullet.
#include <LinearMath/btTransform.h>

#include "platform/math/Math.h"

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
// The engine's quaternion is built with w first, whereas Bullet's constructor takes it last.
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}
