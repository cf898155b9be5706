#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/system.h"

namespace engine {

class Catalog;
class ContactSolver;
class TriggerWatch;
class World;

inline const Vec3 kGravity{0, -9.81F, 0};

/// One ray of a batch.
struct RayCommand {
    Vec3 origin;
    Vec3 direction;  ///< Of any length. Without one, the ray strikes nothing.
    float distance = 0;
    LayerMask layers = LayerMask::All();
};

/// Which layers collide with which, and set off which triggers: `collisions` in the project file.
class CollisionRules {
public:
    void Allow(Layer a, Layer b);
    LayerMask partners(Layer layer) const { return m_partners.at(static_cast<std::size_t>(layer.index)); }

private:
    std::array<LayerMask, 32> m_partners{};
};

/// Moves the rigid bodies, reports contacts and trigger entries, and answers casts.
///
/// A cast gives the nearest solid collider on one of the layers, where its node is at that moment: so where it is
/// seen during a frame, and where it truly is during a physics step. It ignores a collider that it starts inside,
/// except the ground, which it strikes at once. Directions may have any length.
class Physics final : public System {
public:
    explicit Physics(const CollisionRules& rules);
    ~Physics() override;

    CastHit CastRay(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers) const {
        return CastSphere(origin, 0, direction, distance, layers);
    }
    CastHit CastSphere(const Vec3& origin, float radius, const Vec3& direction, float distance, LayerMask layers) const;

    /// Gives each command its result. Much cheaper than as many single casts.
    void CastRays(std::span<const RayCommand> commands, std::span<CastHit> results);

    void Run(Stage stage) override;

private:
    friend class Collider;
    friend class Rigidbody;

    struct Candidate;

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Simulate();

    template <class Visitor>
    void ForEachSimulated(const Visitor& visit);

    // Each takes itself off these lists when it is disabled.
    std::vector<Rigidbody*> m_bodies;
    std::vector<Collider*> m_solids;

    std::unique_ptr<ContactSolver> m_solver;
    std::unique_ptr<TriggerWatch> m_triggers;
    std::vector<Candidate> m_candidates;
};

void InstallPhysics(World& world, Catalog& catalog);

}  // namespace engine
