#include "engine/physics/contact_solver.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/clock.h"
#include "engine/physics/bullet.h"

namespace engine {
namespace {

// Bullet multiplies the friction of the two sides, so a pair gets 0.8 * 0.8 = 0.64.
constexpr float kFriction = 0.8F;

/// Of a shape's inner radius. A fast body is stopped where a sphere of that size touches, a little inside the
/// obstacle, so that the next step finds a contact.
constexpr float kSweptShare = 0.8F;

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    /// These would brake a body ahead of an impact, and so spread over two steps the impulse that damage goes by.
    void createPredictiveContacts(btScalar /*seconds*/) override {}
};

// Bullet allocates these pools up front. A full one is no limit, as it then turns to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// The world points to the other members, so it is declared last and destroyed first.
struct ContactSolver::BulletWorld {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// `body` is null for an obstacle and for ground; only one with a body can be moving.
struct ContactSolver::StandIn {
    Collider& collider;
    Ref<Rigidbody> body;
    Layer layer;
    Vec3 offset;  ///< From the body to the centre of the shape, in the body's frame.
    btRigidBody bullet;
    // How it was last added to the world. Prepare compares this with the body and adds it anew if
    // they differ.
    bool moving = false;
    Vec3 velocityBefore;
};

ContactSolver::ContactSolver(const CollisionRules& rules) : m_rules(rules), m_bullet(std::make_unique<BulletWorld>()) {
    m_bullet->world.setGravity({0, 0, 0});
}

ContactSolver::~ContactSolver() {
    for (const auto& standIn : m_standIns) {
        m_bullet->world.removeRigidBody(&standIn->bullet);
    }
}

void ContactSolver::Remove(const Collider& collider) {
    // It may still be waiting for its first step.
    std::erase(m_newcomers, &collider);
    const auto found = std::ranges::find(m_standIns, &collider, [](const auto& standIn) { return &standIn->collider; });
    if (found != m_standIns.end()) {
        m_bullet->world.removeRigidBody(&(*found)->bullet);
        std::erase(m_grounds, found->get());
        m_standIns.erase(found);
        m_meetings.Forget(collider);
    }
}

void ContactSolver::TakeIn(Collider& collider) {
    const Ref<Rigidbody> body = collider.body();
    const Layer layer = collider.node().layer();
    const auto hasThisBody = [&](const auto& standIn) { return standIn->body == body; };
    const bool ridesAlong = body && (&body->node() != &collider.node() || std::ranges::any_of(m_standIns, hasThisBody));
    if (ridesAlong || m_rules.partners(layer) == LayerMask()) {
        return;
    }
    const Shape& shape = collider.shape();
    const bool isGround = shape.heightMap() != nullptr;
    m_standIns.emplace_back(new StandIn{collider, isGround ? nullptr : body, layer,
                                        collider.center * collider.node().scale(),
                                        btRigidBody(0, nullptr, &shape.bullet())});
    StandIn& standIn = *m_standIns.back();
    standIn.bullet.setUserPointer(&standIn);
    standIn.bullet.setFriction(kFriction);
    standIn.bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Bullet sweeps a body only if it travels further than the threshold in a step. An inner
    // radius of 0.5 makes both values 0.4.
    standIn.bullet.setCcdMotionThreshold(shape.innerRadius() * kSweptShare);
    standIn.bullet.setCcdSweptSphereRadius(shape.innerRadius() * kSweptShare);
    if (isGround) {
        // Ground keeps the identity transform, because its triangles are already in world space.
        m_grounds.push_back(&standIn);
    } else {
        standIn.bullet.setWorldTransform(ToBullet(ShapePoseOf(collider)));
    }
    if (standIn.body) {
        body->m_radius = shape.outerRadius();
    }
    Enter(standIn, body && body->simulated() && !isGround);
}

// Bullet sorts a body among the moving or the fixed when it is added, by whether it has a mass.
void ContactSolver::Enter(StandIn& standIn, bool moving) {
    standIn.moving = moving;
    // Any mass above zero will do to sort it; Prepare sets the true one before the step.
    standIn.bullet.setMassProps(moving ? 1 : 0, {0, 0, 0});
    standIn.bullet.setLinearVelocity({0, 0, 0});
    standIn.bullet.setAngularVelocity({0, 0, 0});
    // Forced, because the plain setter leaves a body that has DISABLE_DEACTIVATION as it is. A
    // moving one must not fall asleep, since its velocity is set from outside at every step.
    standIn.bullet.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    standIn.velocityBefore = {};
    // The layer is the group and its partners are the mask. Bullet pairs two bodies only if each
    // one's mask has the other's group.
    m_bullet->world.addRigidBody(&standIn.bullet, static_cast<int>(LayerMask::Of(standIn.layer).bits),
                                 static_cast<int>(m_rules.partners(standIn.layer).bits));
}

void ContactSolver::Prepare(StandIn& standIn) {
    if (const bool moving = standIn.body && standIn.body->simulated(); moving != standIn.moving) {
        m_bullet->world.removeRigidBody(&standIn.bullet);
        Enter(standIn, moving);
    }
    if (standIn.moving) {
        const Rigidbody& body = *standIn.body;
        const Rigidbody::Pose& pose = body.m_pose;
        standIn.velocityBefore = body.velocity;
        standIn.bullet.setMassProps(body.mass, ToBullet(Vec3(body.mass * body.inertiaPerKilogram())));
        standIn.bullet.setLinearVelocity(ToBullet(body.velocity));
        standIn.bullet.setAngularVelocity(ToBullet(body.angularVelocity));
        // Bullet's origin is the shape's centre, not the node. With the node at (5, 2, 0), turned
        // 90 degrees about z, an offset of (0, 1, 0) puts it at (4, 2, 0). This call comes last
        // because it also works out the world inertia from the mass set above.
        standIn.bullet.setCenterOfMassTransform(
            ToBullet({pose.position + pose.rotation * standIn.offset, pose.rotation}));
    } else if (standIn.collider.shape().heightMap() == nullptr) {
        // The node of an obstacle may have been moved since the last step.
        standIn.bullet.setWorldTransform(ToBullet(ShapePoseOf(standIn.collider)));
    }
}

// To Bullet the ground is only a skin, and a body that was put or spun beneath it would fall for ever.
void ContactSolver::LiftOutOfGround(StandIn& standIn) const {
    Rigidbody::Pose& pose = standIn.body->m_pose;
    for (const StandIn* ground : m_grounds) {
        const HeightMap* map = ground->collider.shape().heightMap();
        // Worked out for each ground, since an earlier one may have lifted the pose.
        const Vec3 center = pose.position + pose.rotation * standIn.offset;
        if (map == nullptr || center.y > map->maxHeight() || !m_rules.partners(ground->layer).Contains(standIn.layer)) {
            continue;
        }
        if (const float depth = map->HeightAt(center.x, center.z) - center.y; depth > 0) {
            // With the ground at 3, the centre at 2.5 and a swept radius of 0.4, the lift is 0.9
            // and the centre ends at 3.4.
            pose.position.y += depth + standIn.bullet.getCcdSweptSphereRadius();
        }
    }
}

void ContactSolver::Solve() {
    for (Collider* collider : m_newcomers) {
        TakeIn(*collider);
    }
    m_newcomers.clear();
    for (const auto& standIn : m_standIns) {
        Prepare(*standIn);
    }
    // With 0 substeps Bullet takes exactly one step of the given length, without splitting or
    // saving up time.
    m_bullet->world.stepSimulation(Clock::kStep, 0);
    m_meetings.BeginStep();
    for (int i = 0; i < m_bullet->dispatcher.getNumManifolds(); ++i) {
        NoteContact(*m_bullet->dispatcher.getManifoldByIndexInternal(i));
    }
}

void ContactSolver::NoteContact(const btPersistentManifold& manifold) {
    Impact impact;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Bullet also keeps points that are merely near or parting. Those must not use up the report of an impact.
        if (point.getAppliedImpulse() > 0) {
            // Bullet's normal points from the second body to the first, which is away from the
            // other collider as the first side sees it. A manifold holds at most four points, so
            // the array suffices.
            impact.contacts.at(impact.contactCount++) = {FromBullet(point.getPositionWorldOnB()),
                                                         FromBullet(point.m_normalWorldOnB)};
        }
        impact.impulse += FromBullet(point.m_normalWorldOnB * point.getAppliedImpulse() +
                                     point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                                     point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2);
    }
    const auto& first = *static_cast<const StandIn*>(manifold.getBody0()->getUserPointer());
    const auto& second = *static_cast<const StandIn*>(manifold.getBody1()->getUserPointer());
    if (impact.contactCount > 0 && m_meetings.NoteIfNew(first.collider, second.collider)) {
        impact.sides = {first.collider, second.collider};
        // Taken from before the step, as Bullet's velocities already include the impact. A first
        // side at (3, 0, 0) that hits a wall sees it come at (-3, 0, 0).
        impact.relativeVelocity = second.velocityBefore - first.velocityBefore;
        m_impacts.push_back(impact);
    }
}

void ContactSolver::Apply() {
    for (const auto& standIn : m_standIns) {
        if (standIn->moving) {
            Rigidbody& body = *standIn->body;
            const Quat rotation = glm::normalize(FromBullet(standIn->bullet.getOrientation()));
            // The reverse of Prepare: the centre (4, 2, 0) less the turned offset (-1, 0, 0) gives
            // the node's (5, 2, 0).
            body.m_pose = {FromBullet(standIn->bullet.getCenterOfMassPosition()) - rotation * standIn->offset,
                           rotation};
            body.velocity = FromBullet(standIn->bullet.getLinearVelocity());
            body.angularVelocity = FromBullet(standIn->bullet.getAngularVelocity());
            // Needs the new pose in place, as it reads and corrects that.
            LiftOutOfGround(*standIn);
        }
    }
}

void ContactSolver::Report() {
    for (Impact& impact : m_impacts) {
        const std::span contacts(impact.contacts.data(), impact.contactCount);
        const Collision first{impact.sides[1], impact.impulse, impact.relativeVelocity, contacts};
        TellNodeOf(impact.sides[0], [&](Component& component) { component.OnCollided(first); });

        // The normals can be turned in place, because the first side's calls are over and contacts
        // last only for the call.
        for (ContactPoint& contact : contacts) {
            contact.normal = -contact.normal;
        }
        const Collision second{impact.sides[0], -impact.impulse, -impact.relativeVelocity, contacts};
        TellNodeOf(impact.sides[1], [&](Component& component) { component.OnCollided(second); });
    }
    m_impacts.clear();
}

}  // namespace engine
