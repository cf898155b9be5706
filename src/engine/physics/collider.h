#pragma once

#include "engine/content/height_map.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class Shape;

/// A volume on its node's layer, there while it is enabled. Its measures, layer and scale are read when it is
/// enabled. What a solid one does depends on where it sits:
/// - the first on the node of a Rigidbody is what that body bumps into things with;
/// - any other at or below a Rigidbody rides along: casts and triggers find it, but it pushes nothing;
/// - with no Rigidbody above, it is an obstacle.
class Collider : public Component {
public:
    /// A trigger stops nothing, and casts pass through it. When a collider of another body enters, the components
    /// on the nodes of both get OnTriggerEntered. It is tested once a step: make it deeper than a step's travel.
    bool isTrigger = false;
    Vec3 center;

    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    /// The nearest one on its node or above.
    Ref<Rigidbody> body() const;

    /// Only while it is enabled.
    const Shape& shape() const { return *m_shape; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    virtual std::unique_ptr<Shape> MakeShape(const Vec3& scale) const = 0;

    std::unique_ptr<Shape> m_shape;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5F;

    static void Describe(TypeBuilder<SphereCollider>& type);

private:
    std::unique_ptr<Shape> MakeShape(const Vec3& scale) const override;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    std::unique_ptr<Shape> MakeShape(const Vec3& scale) const override;
};

/// Ground without end, solid all the way down. It lies where its map says, wherever its node is.
class HeightFieldCollider final : public Collider {
public:
    Ref<HeightMap> heightMap;

    static void Describe(TypeBuilder<HeightFieldCollider>& type);
    void CheckContent() override;

private:
    std::unique_ptr<Shape> MakeShape(const Vec3& scale) const override;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

/// Two solid colliders have begun to touch. The components on the nodes of both get OnCollided.
struct Collision {
    Ref<Collider> other;
    Vec3 impulse;           ///< What this side received: for a body, its mass times its change of velocity.
    Vec3 relativeVelocity;  ///< Of the other side as this one saw it, before the impact.
    std::span<const ContactPoint> contacts;  ///< One to four. They last only for the call.
};

/// What a cast struck. It reads as false when that was nothing.
struct CastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< How far the ray, or the sphere's centre, had come.

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
