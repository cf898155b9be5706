#pragma once

#include "engine/physics/meetings.h"
#include "engine/physics/physics.h"

class btPersistentManifold;

namespace engine {

/// Keeps solid colliders out of each other. Bullet holds a stand-in for each, which is given the true state before
/// every step and gives back the result after it.
class ContactSolver {
public:
    explicit ContactSolver(const CollisionRules& rules);
    ~ContactSolver();

    /// It is taken in at the next step, when all of its tree is in place.
    void Add(Collider& collider) { m_newcomers.push_back(&collider); }
    void Remove(const Collider& collider);

    /// Works out the step from the bodies' poses and new velocities, and changes neither.
    void Solve();

    /// Gives the bodies that have a collider their poses and velocities at the end of the step.
    void Apply();

    /// Calls the hooks for the contacts that began.
    void Report();

private:
    struct BulletWorld;
    struct StandIn;

    struct Impact {
        std::array<Ref<Collider>, 2> sides;
        Vec3 impulse;  ///< Like the velocity and the normals, as the first side has it.
        Vec3 relativeVelocity;
        std::array<ContactPoint, 4> contacts;
        std::size_t contactCount = 0;
    };

    void TakeIn(Collider& collider);
    void Enter(StandIn& standIn, bool moving);
    void Prepare(StandIn& standIn);
    void LiftOutOfGround(StandIn& standIn) const;
    void NoteContact(const btPersistentManifold& manifold);

    CollisionRules m_rules;
    std::unique_ptr<BulletWorld> m_bullet;
    std::vector<Collider*> m_newcomers;
    std::vector<std::unique_ptr<StandIn>> m_standIns;
    std::vector<const StandIn*> m_grounds;
    Meetings m_meetings;
    std::vector<Impact> m_impacts;
};

}  // namespace engine
