/*
 * Builds spheres and boxes on Bullet shapes, and answers casts and overlap tests against them. A
 * cast first finds where the sweep crosses the bounding sphere. For a sphere that is already the
 * answer; for other convex shapes only the stretch inside goes to CastPart, which asks Bullet.
 * Positions are given to Bullet relative to the shape's centre.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet.h"

namespace engine {
namespace {

constexpr float kSmallestRadius = 0.001F;

/// How far along its way the sweep enters and leaves a sphere. Either may lie beyond an end of the way.
std::optional<Vec2> Crossing(const Sweep& sweep, const Vec3& center, float radius) {
    const Vec3 toCenter = center - sweep.ray.origin;
    const float along = glm::dot(toCenter, sweep.ray.direction);
    const float reach = radius + sweep.radius;
    // Growing the sphere by the sweep's radius turns the sweep into a line. With a reach of 2 and
    // a centre 5 along and 1 aside, this is 4 - 1 = 3, so the crossing runs from about 3.27 to
    // 6.73. A negative value means that the line passes by.
    const float sqrHalfChord = reach * reach - SqrLength(toCenter - sweep.ray.direction * along);
    if (sqrHalfChord < 0) {
        return std::nullopt;
    }
    const float halfChord = std::sqrt(sqrHalfChord);
    return Vec2(along - halfChord, along + halfChord);
}

class ConvexShape : public Shape {
public:
    ConvexShape(std::unique_ptr<btCollisionShape> bullet, float outerRadius, float innerRadius)
        : Shape(std::move(bullet), outerRadius, innerRadius) {}

    std::optional<CastHit> Cast(const ShapePose& place, const Sweep& sweep) const override {
        const std::optional<Vec2> crossing = Crossing(sweep, place.center, outerRadius() + kClearance);
        if (!crossing || crossing->y < 0 || crossing->x > sweep.distance) {
            return std::nullopt;
        }
        // Only a sweep that starts within the enlarged sphere can start in the shape, so the exact
        // test is saved for that case. Such a start counts as a miss.
        if (crossing->x < 0 && Touches(place, btSphereShape(sweep.radius), {sweep.ray.origin})) {
            return std::nullopt;
        }
        // A crossing from -1 to 4 on a way of 3 is cast from 0 to 3.
        return CastPart(place, sweep, std::max(crossing->x, 0.0F), std::min(crossing->y, sweep.distance));
    }

    bool Overlaps(const ShapePose& place, const Shape& convex, const ShapePose& convexPlace) const override {
        // The cast is unchecked, so the caller must pass a shape whose Bullet form is convex.
        return Touches(place, static_cast<const btConvexShape&>(convex.bullet()), convexPlace);
    }

private:
    /// Keeps the start of a shortened cast off the surface.
    static constexpr float kClearance = 0.5F;

    bool Touches(const ShapePose& place, const btConvexShape& other, const ShapePose& otherPlace) const {
        const auto& own = static_cast<const btConvexShape&>(bullet());
        btGjkEpaSolver2::sResults cores;
        const bool apart = btGjkEpaSolver2::Distance(&own, ToBullet({Vec3(), place.rotation}), &other,
                                                     ToBullet({otherPlace.center - place.center, otherPlace.rotation}),
                                                     btVector3(1, 0, 0), cores);
        // Bullet measures between cores without their margins, and a sphere's core is its centre
        // with the radius as margin. Radii of 1 and 0.5 with centres 1.4 apart therefore touch, as
        // 1.4 <= 1.5. When the cores themselves overlap, Distance returns false.
        return !apart || cores.distance <= own.getMargin() + other.getMargin();
    }
};

class SphereShape final : public ConvexShape {
public:
    explicit SphereShape(float radius) : ConvexShape(std::make_unique<btSphereShape>(radius), radius, radius) {}

    std::optional<CastHit> Cast(const ShapePose& place, const Sweep& sweep) const override {
        const std::optional<Vec2> crossing = Crossing(sweep, place.center, outerRadius());
        // A negative entry means that the sweep starts inside the sphere or has it behind, and
        // neither is a hit.
        if (!crossing || crossing->x < 0 || crossing->x > sweep.distance) {
            return std::nullopt;
        }
        // At the crossing the sweep's centre is still its own radius off the surface, so the point
        // is found from the normal and the shape's radius.
        const Vec3 normal = Normalized(sweep.ray.At(crossing->x) - place.center);
        return CastHit{.point = place.center + normal * outerRadius(), .normal = normal, .distance = crossing->x};
    }
};

float SmallestOf(const Vec3& v) {
    return std::min({v.x, v.y, v.z});
}

}  // namespace

Shape::Shape(std::unique_ptr<btCollisionShape> bullet, float outerRadius, float innerRadius)
    : m_bullet(std::move(bullet)), m_outerRadius(outerRadius), m_innerRadius(innerRadius) {}

Shape::~Shape() = default;

std::unique_ptr<Shape> Shape::Sphere(float radius) {
    return std::make_unique<SphereShape>(std::max(radius, kSmallestRadius));
}

std::unique_ptr<Shape> Shape::Box(const Vec3& size) {
    // A negative size gives the same box as a positive one, and a flat side keeps a little
    // thickness. A size of (2, 4, 4) gives halves (1, 2, 2), an outer radius of 3 to the corner
    // and an inner radius of 1.
    const Vec3 half = glm::max(glm::abs(size) * 0.5F, kSmallestRadius);
    return std::make_unique<ConvexShape>(std::make_unique<btBoxShape>(ToBullet(half)), glm::length(half),
                                         SmallestOf(half));
}

std::optional<CastHit> Shape::CastPart(const ShapePose& place, const Sweep& sweep, float from, float to) const {
    // Measured from the shape's centre, which keeps the numbers small.
    const Ray ray{sweep.ray.origin - place.center, sweep.ray.direction};
    const btTransform start = ToBullet(ShapePose{ray.At(from)});
    const btTransform end = ToBullet(ShapePose{ray.At(to)});
    const btSphereShape sphere(sweep.radius);
    // Bullet's query wants an object, but the shape and its transform are passed separately, so a
    // blank one will do.
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback closest(start.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, start, end, &object, m_bullet.get(),
                                        ToBullet({Vec3(), place.rotation}), closest, 0);
    if (!closest.hasHit()) {
        return std::nullopt;
    }
    // Bullet's fraction counts along the shortened stretch only. From 4 to 8, a fraction of 0.25
    // is a distance of 5 on the whole sweep.
    const float distance = Lerp(from, to, closest.m_closestHitFraction);
    const Vec3 normal = FromBullet(closest.m_hitNormalWorld);
    return CastHit{.point = sweep.ray.At(distance) - normal * sweep.radius, .normal = normal, .distance = distance};
}

}  // namespace engine
