#pragma once

// The conversions to and from Bullet's vectors, for the sources of this folder, which include Bullet themselves.

#include "engine/physics/shape.h"

class btVector3;
class btQuaternion;
class btTransform;

namespace engine {

btVector3 ToBullet(const Vec3& v);
btTransform ToBullet(const ShapePose& pose);
Vec3 FromBullet(const btVector3& v);
Quat FromBullet(const btQuaternion& q);

}  // namespace engine
