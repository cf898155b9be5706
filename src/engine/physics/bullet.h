#pragma once

// Bullet and the conversions to and from it. Only for the sources of this folder.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/shape.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Placement& placement) {
    const Quat& q = placement.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(placement.center));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine
