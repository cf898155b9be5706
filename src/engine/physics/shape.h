#pragma once

#include "engine/physics/collider.h"

class btCollisionShape;

namespace engine {

/// Where a shape is in the world.
struct ShapePose {
    Vec3 center;
    Quat rotation;
};

/// The way of a sphere, or with no radius of a ray.
struct Sweep {
    Ray ray;
    float distance = 0;
    float radius = 0;
};

/// The geometry of a collider, at its final size.
class Shape {
public:
    static std::unique_ptr<Shape> Sphere(float radius);
    static std::unique_ptr<Shape> Box(const Vec3& size);
    static std::unique_ptr<Shape> Ground(const Ref<HeightMap>& map);

    virtual ~Shape();

    /// Of a sphere about the centre that holds it all, and of one that it holds.
    float outerRadius() const { return m_outerRadius; }
    float innerRadius() const { return m_innerRadius; }

    btCollisionShape& bullet() const { return *m_bullet; }

    /// Null for all but the ground.
    virtual const HeightMap* heightMap() const { return nullptr; }

    /// The hit names no collider.
    virtual std::optional<CastHit> Cast(const ShapePose& place, const Sweep& sweep) const = 0;
    virtual bool Overlaps(const ShapePose& place, const Shape& convex, const ShapePose& convexPlace) const = 0;

protected:
    Shape(std::unique_ptr<btCollisionShape> bullet, float outerRadius, float innerRadius);

    /// Leaves the cast to Bullet, which is exact enough only over a short way.
    std::optional<CastHit> CastPart(const ShapePose& place, const Sweep& sweep, float from, float to) const;

private:
    std::unique_ptr<btCollisionShape> m_bullet;
    float m_outerRadius;
    float m_innerRadius;
};

inline ShapePose ShapePoseOf(const Collider& collider) {
    return {collider.node().PointToWorld(collider.center), collider.node().rotation()};
}

}  // namespace engine
