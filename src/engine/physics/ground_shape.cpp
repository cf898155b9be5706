/*
 * Gives the endless ground of a height map to Bullet as triangles, and answers casts and overlap
 * tests against it. For contacts, Bullet asks EndlessTriangles for the cells under a box.
 * GroundShape::Cast first cuts a cast down to the stretch where it can meet the ground, then walks
 * the cells for a ray or sends a sphere along piece by piece. Cells are counted from the world's
 * origin and may be negative. Rays and Bullet get the same two triangles for a cell, so they meet
 * the same surface.
 */
#include <limits>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet.h"

namespace engine {
namespace {

/// The ground reaches this far from the origin. Beyond it a float no longer resolves a metre.
constexpr float kReach = 1e7F;

/// A level cast over endless ground would otherwise never end.
constexpr float kLongestCast = 1e5F;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A NaN in x or z fails the comparison and so counts as out of reach.
bool InReach(const Vec3& point) {
    return std::abs(point.x) < kReach && std::abs(point.z) < kReach;
}

glm::ivec2 CellAt(const HeightMap& map, const Vec3& point) {
    // Floor, not truncation: with cells of 2 metres, x = -0.5 is in cell -1, not in cell 0 with x
    // = 0.5.
    return glm::floor(Vec2(point.x, point.z) / map.cellSize);
}

// The triangles are flat, so nothing in a cell is higher than its highest corner.
float TopOf(const HeightMap& map, const glm::ivec2& cell) {
    return std::max(std::max(map.Sample(cell.x, cell.y), map.Sample(cell.x + 1, cell.y)),
                    std::max(map.Sample(cell.x, cell.y + 1), map.Sample(cell.x + 1, cell.y + 1)));
}

using Triangle = std::array<Vec3, 3>;

/// Wound so that their normals point up.
std::array<Triangle, 2> TrianglesOf(const HeightMap& map, const glm::ivec2& cell) {
    const auto corner = [&](int dx, int dz) {
        const glm::ivec2 at = cell + glm::ivec2(dx, dz);
        const Vec2 metres = Vec2(at) * map.cellSize;
        return Vec3(metres.x, map.Sample(at.x, at.y), metres.y);
    };
    // A rising diagonal joins corners (0, 0) and (1, 1), the other kind (1, 0) and (0, 1).
    if (HeightMap::HasRisingDiagonal(cell.x, cell.y)) {
        return {{{corner(0, 0), corner(0, 1), corner(1, 1)}, {corner(0, 0), corner(1, 1), corner(1, 0)}}};
    }
    return {{{corner(0, 0), corner(0, 1), corner(1, 0)}, {corner(1, 0), corner(0, 1), corner(1, 1)}}};
}

/// Hands Bullet the triangles near a body, whichever repetition of the map that is over.
class EndlessTriangles final : public btConcaveShape {
public:
    explicit EndlessTriangles(const Ref<HeightMap>& map) : m_map(map) {
        // Not Bullet's "custom" type, which it takes for a distance field.
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
        constexpr float kWidestQuery = 1e4F;
        // Keeps a stray or huge box from walking millions of cells. Written with a negation so
        // that a NaN distance is turned away too. Testing `min` is enough, as `max` is then less
        // than 1e4 metres further.
        if (!m_map || !InReach(FromBullet(min)) || !(min.distance(max) < kWidestQuery)) {
            return;
        }
        const glm::ivec2 first = CellAt(*m_map, FromBullet(min));
        const glm::ivec2 last = CellAt(*m_map, FromBullet(max));
        for (glm::ivec2 cell = first; cell.y <= last.y; ++cell.y) {
            for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
                // Only the bottom of the box is compared, so a body that has sunk below the
                // surface is still offered the triangles above it.
                if (min.y() <= TopOf(*m_map, cell)) {
                    Offer(cell, *callback);
                }
            }
        }
    }

    void getAabb(const btTransform& /*place*/, btVector3& min, btVector3& max) const override {
        min = {-kReach, -kReach, -kReach};
        max = {kReach, m_map ? m_map->maxHeight() : 0, kReach};
    }

    // The map has its own cell size and heights, so a scale has no effect.
    void setLocalScaling(const btVector3& /*scaling*/) override {}
    const btVector3& getLocalScaling() const override { return m_scaling; }
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Ground"; }

private:
    void Offer(const glm::ivec2& cell, btTriangleCallback& callback) const {
        for (const Triangle& triangle : TrianglesOf(*m_map, cell)) {
            std::array corners{ToBullet(triangle[0]), ToBullet(triangle[1]), ToBullet(triangle[2])};
            callback.processTriangle(corners.data(), cell.x, cell.y);
        }
    }

    Ref<HeightMap> m_map;
    btVector3 m_scaling{1, 1, 1};
};

/// Where a ray comes down on a triangle. The edges are a little generous, so that none slips between two.
std::optional<CastHit> Strike(const Triangle& triangle, const Ray& ray) {
    constexpr float kSlack = 1e-3F;
    const Vec3 u = triangle[1] - triangle[0];
    const Vec3 v = triangle[2] - triangle[0];
    const Vec3 up = glm::cross(u, v);
    const float descent = -glm::dot(ray.direction, up);
    // The ray is level with the triangle or comes from beneath, so it passes through.
    if (descent <= 0) {
        return std::nullopt;
    }
    const Vec3 offset = ray.origin - triangle[0];
    const Vec3 across = glm::cross(offset, ray.direction);
    // Over the corners (0, 0, 0), (0, 0, 1), (1, 0, 1), a ray straight down from (0.25, 2, 0.5)
    // gives 0.25 along u, 0.25 along v and a distance of 2.
    const float alongU = glm::dot(v, across) / descent;
    const float alongV = -glm::dot(u, across) / descent;
    const float distance = glm::dot(offset, up) / descent;
    if (alongU < -kSlack || alongV < -kSlack || alongU + alongV > 1 + kSlack || distance < 0) {
        return std::nullopt;
    }
    // The collider is left empty, so the hit itself reads as false here. Callers must test the
    // optional.
    return CastHit{.point = ray.At(distance), .normal = glm::normalize(up), .distance = distance};
}

/// Walks the cells under the ray, and looks at the triangles of only those that reach up to it.
std::optional<CastHit> TraceRay(const HeightMap& map, const Ray& ray, float from, float to) {
    const Vec2 heading(ray.direction.x, ray.direction.z);
    const Vec2 origin(ray.origin.x, ray.origin.z);
    glm::ivec2 cell = CellAt(map, ray.At(from));
    const glm::ivec2 stride(heading.x > 0 ? 1 : -1, heading.y > 0 ? 1 : -1);
    // An axis along which the ray does not move keeps an infinite border and is never stepped.
    Vec2 nextBorder(kInfinity);
    Vec2 spacing(kInfinity);
    for (int axis = 0; axis < 2; ++axis) {
        if (heading[axis] != 0) {
            // Borders are distances from the ray's origin. With cells of 2 metres, x = 5 and a
            // heading of -0.5, the cell is 2, its border 4 is met at distance 2, and the next one
            // 4 further on.
            const float border = static_cast<float>(cell[axis] + std::max(stride[axis], 0)) * map.cellSize;
            nextBorder[axis] = (border - origin[axis]) / heading[axis];
            spacing[axis] = map.cellSize / std::abs(heading[axis]);
        }
    }
    for (float entry = from; entry <= to;) {
        const int axis = nextBorder.x < nextBorder.y ? 0 : 1;
        const float exit = nextBorder[axis];
        // A falling ray is lowest where it leaves the cell or ends, any other where it enters. The
        // exit can be infinite, hence the limit.
        const float lowest = ray.origin.y + ray.direction.y * (ray.direction.y < 0 ? std::min(exit, to) : entry);
        if (lowest <= TopOf(map, cell) + 0.01F) {
            for (const Triangle& triangle : TrianglesOf(map, cell)) {
                if (const auto hit = Strike(triangle, ray); hit && hit->distance <= to) {
                    return hit;
                }
            }
        }
        // For a vertical ray this is infinite, which ends the loop after its one cell.
        entry = exit;
        cell[axis] += stride[axis];
        nextBorder[axis] += spacing[axis];
    }
    return std::nullopt;
}

class GroundShape final : public Shape {
public:
    explicit GroundShape(const Ref<HeightMap>& map)
        : Shape(std::make_unique<EndlessTriangles>(map), kInfinity, 0), m_map(map) {}

    const HeightMap* heightMap() const override { return m_map.get(); }

    std::optional<CastHit> Cast(const ShapePose& /*place*/, const Sweep& sweep) const override {
        const Ray& ray = sweep.ray;
        // Height of the lowest point above a level 1 metre over the highest ground. At y = 50 with
        // radius 1 and a top of 18 it is 30.
        const float aboveAll = ray.origin.y - sweep.radius - m_map->maxHeight() - 1;
        if (!InReach(ray.origin) || (aboveAll > 0 && ray.direction.y >= 0)) {
            return std::nullopt;
        }
        // Already touching or underground: a hit at distance 0, with the normal straight up.
        if (aboveAll <= 0 && Reaches(ray.origin, sweep.radius)) {
            return CastHit{.point = ray.origin - kUp * sweep.radius, .normal = kUp};
        }
        // The part above that level is skipped: 30 metres up, falling at 0.6 a metre, the search
        // starts at 50. A rising ray is cut off where it passes the level instead.
        const float from = aboveAll > 0 ? aboveAll / -ray.direction.y : 0;
        const float to =
            std::min({sweep.distance, kLongestCast, ray.direction.y > 0 ? -aboveAll / ray.direction.y : kInfinity});
        if (from > to) {
            return std::nullopt;
        }
        return sweep.radius > 0 ? TraceSphere(sweep, from, to) : TraceRay(*m_map, ray, from, to);
    }

    bool Overlaps(const ShapePose& /*place*/, const Shape& convex, const ShapePose& convexPlace) const override {
        // Counts the other shape as a sphere of its inner radius, against the height straight
        // below its centre.
        return Reaches(convexPlace.center, convex.innerRadius());
    }

private:
    bool Reaches(const Vec3& center, float radius) const {
        return center.y - radius < m_map->HeightAt(center.x, center.z);
    }

    /// Piece by piece, because Bullet tries every triangle in the box around a sweep.
    std::optional<CastHit> TraceSphere(const Sweep& sweep, float from, float to) const {
        for (float start = from; start < to;) {
            // With cells of 2 metres, a sweep from 0 to 5 goes as 0 to 2, 2 to 4 and 4 to 5. The
            // pieces go in order, so the first hit is the nearest.
            const float end = std::min(start + m_map->cellSize, to);
            if (const auto hit = CastPart({}, sweep, start, end)) {
                return hit;
            }
            start = end;
        }
        return std::nullopt;
    }

    Ref<HeightMap> m_map;
};

}  // namespace

std::unique_ptr<Shape> Shape::Ground(const Ref<HeightMap>& map) {
    return std::make_unique<GroundShape>(map);
}

}  // namespace engine
