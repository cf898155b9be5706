/*
 * Builds a collider's shape when it is enabled and registers the collider with the physics
 * service, and undoes both when it is disabled. Each kind makes its shape from its own measures;
 * the sphere and the box also use the node's scale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/execution_order.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.ExecutionOrder(order::kPhysics).Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

// Defined here because destroying the shape's unique_ptr needs the whole Shape type.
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
    // The largest axis counts: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return Shape::Sphere(radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

std::unique_ptr<Shape> BoxCollider::MakeShape(const Vec3& scale) const {
    return Shape::Box(size * scale);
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
