/*
 * Moves the simulated bodies through the stages of a frame, and answers casts by trying the listed
 * solid colliders one after another. A cast becomes a Sweep, which a Candidate shortens when it is
 * hit, so that what follows can only be as near or nearer. Run first settles teleports and puts
 * nodes at their true poses, then steps, then shows the bodies between steps. The lists hold plain
 * pointers, so a body or collider has to be removed before it is destroyed.
 */
#include "engine/physics/physics.h"

#include "engine/content/catalog.h"
#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "engine/physics/contact_solver.h"
#include "engine/physics/shape.h"
#include "engine/physics/trigger_watch.h"
#include "engine/scene/world.h"

namespace engine {

/// A solid collider where it stands for one cast or one batch.
struct Physics::Candidate {
    Collider* collider;
    Layer layer;
    ShapePose place;
    float outerRadius;

    explicit Candidate(Collider& solid)
        : collider(&solid),
          layer(solid.node().layer()),
          place(ShapePoseOf(solid)),
          outerRadius(solid.shape().outerRadius()) {}

    /// A hit shortens the sweep, so that the last one is the nearest.
    void Try(Sweep& sweep, CastHit& nearest) const {
        // A collider whose bounding sphere lies out of reach is skipped before the costlier cast.
        // With distance 10, radius 0.5 and outer radius 2, reach is 12.5, so a centre 13 away is
        // skipped (169 > 156.25). The test grows stricter as hits shorten the sweep.
        const float reach = sweep.distance + sweep.radius + outerRadius;
        if (SqrLength(place.center - sweep.ray.origin) > reach * reach) {
            return;
        }
        if (const std::optional<CastHit> hit = collider->shape().Cast(place, sweep)) {
            nearest = *hit;
            nearest.collider = collider;
            sweep.distance = hit->distance;
        }
    }
};

namespace {

std::optional<Sweep> MakeSweep(const Vec3& origin, float radius, const Vec3& direction, float distance) {
    const Vec3 unit = Normalized(direction);
    // Written as a negation so that a distance that is not a number is refused along with zero and
    // negative ones.
    if (!IsFinite(origin) || !IsFinite(unit) || unit == Vec3() || !(distance > 0)) {
        return std::nullopt;
    }
    return Sweep{{origin, unit}, distance, std::max(radius, 0.0F)};
}

CollisionRules ReadRules(const Content::Project& project) {
    const auto layerNamed = [&](const std::string& name) {
        // A layer's index is its place in the project's list, so the third name gets index 2.
        return Layer{static_cast<int>(std::ranges::find(project.layers, name) - project.layers.begin())};
    };
    CollisionRules rules;
    for (const auto& [layer, partners] : project.collisions) {
        for (const std::string& partner : partners) {
            rules.Allow(layerNamed(layer), layerNamed(partner));
        }
    }
    return rules;
}

}  // namespace

void CollisionRules::Allow(Layer a, Layer b) {
    // Both directions are entered, so a pair named once holds whichever of its layers is asked
    // about, and naming it twice changes nothing. An index outside 0 to 31 makes at() throw.
    m_partners.at(static_cast<std::size_t>(a.index)).bits |= LayerMask::Of(b).bits;
    m_partners.at(static_cast<std::size_t>(b.index)).bits |= LayerMask::Of(a).bits;
}

Physics::Physics(const CollisionRules& rules)
    : m_solver(std::make_unique<ContactSolver>(rules)), m_triggers(std::make_unique<TriggerWatch>(rules)) {}

// Defined here because the header only declares the solver, the watch and Candidate, and
// destroying the members needs the complete types.
Physics::~Physics() = default;

CastHit Physics::CastSphere(const Vec3& origin, float radius, const Vec3& direction, float distance,
                            LayerMask layers) const {
    CastHit nearest;
    if (std::optional<Sweep> sweep = MakeSweep(origin, radius, direction, distance)) {
        for (Collider* solid : m_solids) {
            if (layers.Contains(solid->node().layer())) {
                Candidate(*solid).Try(*sweep, nearest);
            }
        }
    }
    return nearest;
}

void Physics::CastRays(std::span<const RayCommand> commands, std::span<CastHit> results) {
    if (results.size() < commands.size()) {
        Fail("There are {} rays but room for {} results.", commands.size(), results.size());
    }
    // The union of all masks lets each needed collider be measured once for the whole batch. Masks
    // 1 and 4 give 5, and a collider on no wanted layer is left out.
    LayerMask wanted;
    for (const RayCommand& command : commands) {
        wanted.bits |= command.layers.bits;
    }
    // Kept as a member so that its memory is reused. The poses in it hold for this batch only,
    // hence the refill.
    m_candidates.clear();
    for (Collider* solid : m_solids) {
        if (wanted.Contains(solid->node().layer())) {
            m_candidates.emplace_back(*solid);
        }
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const RayCommand& command = commands[i];
        // Cleared even for a command that makes no sweep, so that a reused buffer shows no hit
        // from an earlier batch.
        results[i] = {};
        std::optional<Sweep> sweep = MakeSweep(command.origin, 0, command.direction, command.distance);
        for (const Candidate& candidate : m_candidates) {
            // The union also let in candidates that this command did not ask for.
            if (sweep && command.layers.Contains(candidate.layer)) {
                candidate.Try(*sweep, results[i]);
            }
        }
    }
}

template <class Visitor>
void Physics::ForEachSimulated(const Visitor& visit) {
    // The visitor must not add or remove a body, which would upset the walk over the list.
    for (Rigidbody* body : m_bodies) {
        if (body->simulated()) {
            visit(*body);
        }
    }
}

// Teleports are taken in a pass of their own, or a body below another would take its parent's step for one.
void Physics::Run(Stage stage) {
    if (stage == Stage::BeforeSteps) {
        ForEachSimulated([](Rigidbody& body) { body.AcceptTeleport(false); });
        ForEachSimulated([](Rigidbody& body) { body.Show(body.m_pose); });
    } else if (stage == Stage::Simulation) {
        Simulate();
    } else if (stage == Stage::AfterSteps) {
        ForEachSimulated([](Rigidbody& body) { body.AcceptTeleport(true); });
        ForEachSimulated([](Rigidbody& body) { body.ShowBetweenSteps(); });
    }
}

// The order matters. Accelerations must be in the velocities before the bodies move, and
// FinishStep must have put the nodes at their new poses before the trigger watch reads them.
void Physics::Simulate() {
    ForEachSimulated([](Rigidbody& body) {
        body.AcceptTeleport(true);
        body.Accelerate();
    });
    m_solver->Solve();
    // Only the stored pose moves here. The node stays behind until FinishStep.
    ForEachSimulated([](Rigidbody& body) { body.m_pose = body.Advanced(Clock::kStep); });
    m_solver->Apply();
    ForEachSimulated([](Rigidbody& body) { body.FinishStep(); });
    m_solver->Report();
    m_triggers->Step();
}

void Physics::Add(Rigidbody& body) {
    m_bodies.push_back(&body);
}

void Physics::Remove(Rigidbody& body) {
    std::erase(m_bodies, &body);
}

void Physics::Add(Collider& collider) {
    m_triggers->Add(collider);
    if (!collider.isTrigger) {
        m_solids.push_back(&collider);
        m_solver->Add(collider);
    }
}

void Physics::Remove(Collider& collider) {
    // Does not ask isTrigger, which may have changed since the collider was added. Erasing a
    // pointer that is not listed does nothing.
    m_triggers->Remove(collider);
    std::erase(m_solids, &collider);
    m_solver->Remove(collider);
}

void InstallPhysics(World& world, Catalog& catalog) {
    world.Install<Physics>(ReadRules(Service<Content>().project()));
    catalog.Add<Rigidbody, SphereCollider, BoxCollider, HeightFieldCollider>();
}

}  // namespace engine
