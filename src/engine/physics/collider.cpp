#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.ExecutionOrder(Physics::kExecutionOrder)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
}

Collider::Collider() = default;
Collider::~Collider() = default;

Ref<Rigidbody> Collider::body() const {
    return FindInParents<Rigidbody>(Search::IncludeInactive);
}

void Collider::OnEnabled() {
    m_shape = MakeShape(node().scale());
    Service<Physics>().Add(*this);
}

void Collider::OnDisabled() {
    Service<Physics>().Remove(*this);
    m_shape.reset();
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

std::unique_ptr<Shape> SphereCollider::MakeShape(const Vec3& scale) const {
    return Shape::Sphere(radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

std::unique_ptr<Shape> BoxCollider::MakeShape(const Vec3& scale) const {
    return Shape::Box(size * scale);
}

void ConvexCollider::Describe(TypeBuilder<ConvexCollider>& type) {
    type.Base<Collider>().Field("points", &ConvexCollider::points);
}

void ConvexCollider::CheckContent() {
    if (points.size() < 4) {
        Fail("a convex collider needs four points or more");
    }
}

std::unique_ptr<Shape> ConvexCollider::MakeShape(const Vec3& scale) const {
    std::vector<Vec3> scaled = points;
    for (Vec3& point : scaled) {
        point *= scale;
    }
    return Shape::Hull(scaled);
}

void HeightFieldCollider::Describe(TypeBuilder<HeightFieldCollider>& type) {
    type.Base<Collider>().Field("heightMap", &HeightFieldCollider::heightMap);
}

void HeightFieldCollider::CheckContent() {
    if (!heightMap || isTrigger) {
        Fail("a height-field collider needs a height map, and cannot be a trigger");
    }
}

std::unique_ptr<Shape> HeightFieldCollider::MakeShape(const Vec3& /*scale*/) const {
    return Shape::Ground(*heightMap);
}

}  // namespace engine
