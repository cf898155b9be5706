/*
 * Checks the navigation's target in each physics step and moves between standby, locking and
 * locked. A visible target starts a timed routine, and losing or changing it stops that routine
 * and returns to standby. The steps and the routine change the status through SetStatus, which
 * also adds this radar to the target's threats or takes it off.
 */
#include "local/radar/radar.h"

#include "engine/physics/physics.h"
#include "local/hull/hull.h"

using engine::Node;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

void Radar::Describe(engine::TypeBuilder<Radar>& type) {
    type.Field("layer", &Radar::layer)
        .Field("type", &Radar::type)
        .Field("fieldOfView", &Radar::fieldOfView)
        .Field("distance", &Radar::distance)
        .Field("locking", &Radar::locking)
        .Field("onThreatAdd", &Radar::onThreatAdd)
        .Field("onThreatRemove", &Radar::onThreatRemove)
        .Field("onStatus", &Radar::onStatus)
        .Method("BreakTarget", &Radar::BreakTarget);
}

bool Radar::HasThreat(Type kind) const {
    return std::ranges::any_of(threats, [kind](const Ref<Radar>& threat) { return threat && threat->type == kind; });
}

void Radar::OnDisabled() {
    StopAllRoutines();
    // No step runs to withdraw the threat once this radar is off, so it is done here.
    StopThreatening();
}

void Radar::OnPhysicsStep() {
    const Ref<Node> wanted = target();
    const bool valid = Sees(wanted);
    // A change of target drops the lock even if the new one is visible. The block below then
    // starts locking on that one in the same step.
    if (status != Status::standby && (!valid || wanted != m_tracked)) {
        StopAllRoutines();
        SetStatus(Status::standby);
    }
    if (valid && status == Status::standby) {
        m_tracked = wanted;
        StartRoutine(Lock());
    }
}

bool Radar::Sees(const Ref<Node>& object) const {
    if (!object || Hull::IsDestroyed(*object)) {
        return false;
    }
    const Vec3 way = object->position() - node().position();
    // The angle is measured from the nose, hence the half: a cone of 15 rejects a target 7.5 or
    // more degrees off.
    if (engine::Angle(node().forward(), way) >= fieldOfView / 2) {
        return false;
    }
    // What lies far behind the target cannot be the first thing struck, so the ray need not walk that ground.
    const float reach = std::min(distance, 2 * glm::length(way));
    // With a distance of 10000, a target at 3000 gets a ray of 6000, and one at 8000 the full
    // 10000.
    const engine::CastHit hit = engine::Service<engine::Physics>().CastRay(node().position(), way, reach, layer);
    // The collider may sit on a part of the target, so roots are compared. The target must
    // therefore be a root node itself.
    return hit && &hit.collider->node().root() == object.get();
}

Routine Radar::Lock() {
    SetStatus(Status::locking);
    co_yield engine::Seconds(locking);
    SetStatus(Status::locked);
}

void Radar::SetStatus(Status next) {
    status = next;
    onStatus.Invoke(next);
    if (next == Status::locked) {
        Threaten();
    } else if (next == Status::standby) {
        StopThreatening();
    }
}

void Radar::Threaten() {
    m_prevTarget = m_tracked && activeAndEnabled() ? m_tracked->Find<Radar>() : nullptr;
    if (const Ref<Radar> threatened = m_prevTarget) {
        threatened->threats.emplace_back(this);
        threatened->onThreatAdd.Invoke(this);
    }
}

void Radar::StopThreatening() {
    // Emptied before the listeners are told, so a repeated call finds nothing to remove.
    if (const Ref<Radar> threatened = std::exchange(m_prevTarget, {})) {
        std::erase(threatened->threats, Ref<Radar>(this));
        threatened->onThreatRemove.Invoke(this);
    }
}
