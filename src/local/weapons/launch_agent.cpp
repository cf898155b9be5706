/*
 * Takes a missile from stowed to flying. Launch lends it the carrier's id and team, then a routine
 * switches the seeker on and waits for a lock. A lock releases the missile; a missing or destroyed
 * target stows it again, and the callback hears which.
 */
#include "local/weapons/launch_agent.h"

#include "engine/physics/collider.h"
#include "local/hull/hull.h"
#include "local/hull/spawner.h"
#include "local/weapons/ir_missile_breaker.h"
#include "local/weapons/obstacle_detonator.h"
#include "local/weapons/warhead.h"
#include "presentation/audio/play_random_audio.h"

using engine::Node;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

namespace {

// Switches the listed parts in order. Each must exist, since the result of Find is used unchecked.
template <class... Parts>
void SwitchParts(const Node& missile, bool on) {
    (missile.Find<Parts>()->SetEnabled(on), ...);
}

}  // namespace

void LaunchAgent::OnCreated() {
    m_agent = FindInParents<ObservableCollectionAgent>();
    m_flyby = node().FindChild("Flyby")->Find<engine::SphereCollider>();
    // Read before a launch can replace them, for RestoreIdentity to put back.
    m_ownId = m_agent->configuredId();
    m_ownTeam = m_agent->team;
}

// Ahead of the next activation, at which the agent joins its collection again.
void LaunchAgent::OnDisabled() {
    m_flyby->SetEnabled(false);
    RestoreIdentity();
}

void LaunchAgent::Launch(const std::string& id, int team, const Ref<Node>& target, Outcome launch) {
    // Ends an earlier wait, whose callback is then not called.
    StopAllRoutines();
    m_agent->SetRuntimeId(id);
    m_agent->team = team;
    StartRoutine(ReleaseWhenLocked(target, std::move(launch)));
}

Routine LaunchAgent::ReleaseWhenLocked(Ref<Node> target, Outcome launch) {
    const Ref<Radar> seeker = Find<Radar>();
    SwitchSeeker(true);
    Find<Navigation>()->target = target;
    while (seeker->status != Radar::Status::locked) {
        if (!seeker->target() || Hull::IsDestroyed(*seeker->target())) {
            Stow();
            launch(false);
            co_return;
        }
        co_yield engine::NextFrame();
    }
    // The release changes the rigidbody, so it waits for the physics step.
    co_yield engine::NextPhysicsStep();
    Release();
    launch(true);
}

void LaunchAgent::Stow() {
    Find<engine::Rigidbody>()->SetKinematic(true);
    SwitchSeeker(false);
    SwitchFlight(false);
    RestoreIdentity();
}

void LaunchAgent::Release() {
    // Read while still attached: once the parent is cleared, root() is the missile itself and the
    // carrier's velocity is out of reach.
    const Vec3 carrierVelocity = node().root().FindInChildren<engine::Rigidbody>()->velocity;
    node().SetParent(nullptr);
    SwitchFlight(true);
    engine::Rigidbody& body = *Find<engine::Rigidbody>();
    // Made dynamic before it receives the velocity, so that it leaves at the carrier's speed.
    body.SetKinematic(false);
    body.velocity = carrierVelocity;
    body.angularVelocity = {};
    Find<AircraftFlight>()->throttle = 1;
    FindInChildren<VorunGames::Audio::PlayRandomAudio>()->Play(false);
    FindInChildren<Spawner>()->Spawn();
}

void LaunchAgent::SwitchSeeker(bool on) const {
    SwitchParts<Radar, Navigation>(node(), on);
}

void LaunchAgent::SwitchFlight(bool on) const {
    SwitchParts<AircraftFlight, IRMissileBreaker, Hull, ObstacleDetonator, Warhead>(node(), on);
    m_flyby->SetEnabled(on);
}

void LaunchAgent::RestoreIdentity() {
    m_agent->SetRuntimeId(m_ownId);
    m_agent->team = m_ownTeam;
}
