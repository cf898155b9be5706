/*
 * Plays out a destruction as one routine, started by the hull's signal: it spawns the ejected
 * pilot and the wreck, may wait, spawns the explosion, signals, and hides the node a frame later.
 * The detatcher below listens to that signal and frees its children in time, so that they are not
 * hidden along with their parent.
 */
#include "local/hull/hull_destruction.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "local/hull/spawner.h"

using engine::Node;
using engine::Ref;
using engine::Routine;

void HullDestruction::Describe(engine::TypeBuilder<HullDestruction>& type) {
    type.Field("instaDestruction", &HullDestruction::instaDestruction)
        .Field("minDestructionTime", &HullDestruction::minDestructionTime)
        .Field("maxDestructionTime", &HullDestruction::maxDestructionTime)
        .Field("eject", &HullDestruction::eject)
        .Field("wreck", &HullDestruction::wreck)
        .Field("explosion", &HullDestruction::explosion)
        .Field("pool", &HullDestruction::pool)
        .Field("onDestroy", &HullDestruction::onDestroy);
}

void HullDestruction::OnCreated() {
    Find<Hull>()->onDestroy.AddListener(engine::Bind(this, &HullDestruction::OnHullDestroyed));
}

void HullDestruction::OnStarted() {
    for (const Ref<Node>& origin : {eject, wreck, explosion}) {
        if (origin) {
            pool->Prewarm(*origin, 1);
        }
    }
}

void HullDestruction::OnHullDestroyed() {
    // Keeps a single sequence running if the hull is destroyed again.
    StopAllRoutines();
    StartRoutine(Sequence());
}

Routine HullDestruction::Sequence() {
    if (eject) {
        // The copy starts with the velocity of the body above, so it does not stand still in the
        // air.
        SpawnHere(*eject).Find<engine::Rigidbody>()->velocity = FindInParents<engine::Rigidbody>()->velocity;
    }
    if (wreck) {
        SpawnUnder(*pool, *wreck, node());
    }
    // With 0.3, a draw of 0.2 explodes at once, and one of 0.7 waits between the two times.
    if (engine::Random::Value() > instaDestruction) {
        co_yield engine::Seconds(engine::Random::Range(minDestructionTime, maxDestructionTime));
    }
    if (explosion) {
        SpawnHere(*explosion);
    }
    onDestroy.Invoke();
    co_yield engine::NextFrame();
    node().SetActive(false);
}

Node& HullDestruction::SpawnHere(const Node& origin) const {
    Node& copy = pool->Take(origin);
    // Placed before it is activated, so that whatever runs on enabling finds the final pose.
    copy.SetPose(node().position(), node().rotation());
    copy.SetActive(true);
    return copy;
}

void DestructionParticlesDetatcher::OnEnabled() {
    m_destruction = FindInParents<HullDestruction>();
    m_destruction->onDestroy.AddListener(engine::Bind(this, &DestructionParticlesDetatcher::Detach));
}

void DestructionParticlesDetatcher::OnDisabled() {
    if (m_destruction) {
        m_destruction->onDestroy.RemoveListener(engine::Bind(this, &DestructionParticlesDetatcher::Detach));
    }
}

void DestructionParticlesDetatcher::Detach() {
    // A snapshot, because detaching changes the list of children during the loop.
    for (const Ref<Node>& child : node().ChildSnapshot()) {
        if (child->activeInHierarchy()) {
            child->SetParent(nullptr);
            child->Find<engine::ParticleSystem>()->Stop();
        }
    }
}
