/*
 * Converts vectors, poses and rotations between the engine's types and Bullet's.
 */
#include "engine/physics/bullet.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

btTransform ToBullet(const ShapePose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.center));
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

Quat FromBullet(const btQuaternion& q) {
    // Bullet's constructor takes w last, the engine's takes it first.
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine
