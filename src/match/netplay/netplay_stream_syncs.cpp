/*
 * Sends the flight inputs and the body's state of an aircraft, and applies them on its replicas.
 * Values travel without names, so each ReadStream has to take them in the order in which its
 * WriteStream puts them. A body message sets rotation and velocities at once, but position only as
 * the end of a line, which the physics steps then follow.
 */
#include "match/netplay/netplay_stream_syncs.h"

#include "engine/net/network.h"

namespace VorunGames::Netplay {
namespace {

using engine::Clock;
using engine::Network;
using engine::Quat;
using engine::Vec3;

constexpr float kStreamSeconds = 1.0F / Network::kStreamsPerSecond;

/// Far beyond any flight, and far short of where the simulation's sums stop being finite.
bool IsPlausible(const Vec3& vector) {
    // A NaN compares false here, so it is refused along with the overlarge values.
    return glm::length(vector) < 1e7F;
}

bool IsRotation(const Quat& rotation) {
    return std::abs(glm::length(rotation) - 1) < 0.01F;
}

}  // namespace

void NetplayFlightSync::OnCreated() {
    m_flight = FindInChildren<Flight::Flight>();
}

void NetplayFlightSync::WriteStream(engine::Payload& stream) const {
    stream.insert(stream.end(), {m_flight->ActualTorque(), m_flight->ActualThrottle()});
}

void NetplayFlightSync::ReadStream(engine::StreamReader& stream) {
    m_flight->SetActualTorque(stream.Next<Vec3>());
    m_flight->SetActualThrottle(stream.Next<float>());
}

void NetplayRigidbodySync::OnCreated() {
    m_rigidbody = Find<engine::Rigidbody>();
}

void NetplayRigidbodySync::OnPhysicsStep() {
    // The owner's body is left to its own simulation, and a replica without a message yet has no
    // line to follow.
    if (m_syncTime && !view().isMine()) {
        m_rigidbody->SetPosition(PositionNow());
    }
}

void NetplayRigidbodySync::WriteStream(engine::Payload& stream) const {
    const engine::Rigidbody& body = *m_rigidbody;
    stream.insert(stream.end(), {body.position(), body.rotation(), body.velocity, body.angularVelocity});
}

void NetplayRigidbodySync::ReadStream(engine::StreamReader& stream) {
    const Vec3& position = stream.Next<Vec3>();
    const Quat& rotation = stream.Next<Quat>();
    const Vec3& velocity = stream.Next<Vec3>();
    const Vec3& angularVelocity = stream.Next<Vec3>();
    // All four values are read and tested before any is applied, so a bad message changes nothing
    // and the replica goes on along its previous line. The view's id is part of the warning's key.
    if (!IsPlausible(position) || !IsRotation(rotation) || !IsPlausible(velocity) || !IsPlausible(angularVelocity)) {
        return engine::Service<Network>().WarnOnce(
            fmt::format("impossible state {}", view().id()),
            fmt::format("Dropped an impossible state for view {}.", view().id()));
    }

    engine::Rigidbody& body = *m_rigidbody;
    const auto lag = static_cast<float>(std::abs(engine::Service<Network>().time() - stream.sentAt()));
    // Has to come before the target and the time are replaced, since PositionNow works out the
    // present point from the old line.
    m_oldPosition = PositionNow();
    m_targetPosition = position + body.velocity * (lag + kStreamSeconds);
    m_syncTime = Clock::PreciseNow();
    // IsRotation lets through lengths up to 0.01 off, so the rotation is brought back to unit
    // length.
    body.SetRotation(glm::normalize(rotation));
    body.velocity = velocity;
    body.angularVelocity = angularVelocity;
}

// The body itself is where the last physics step left it. Starting each line there would jolt it ten times a second.
Vec3 NetplayRigidbodySync::PositionNow() const {
    if (!m_syncTime) {
        return m_rigidbody->position();
    }
    // With ten messages a second, 0.05 s after a message gives t = 0.5, halfway. After 0.15 s it
    // is 1.5, as t is not clamped and the line runs on past the target.
    const auto t = static_cast<float>(Clock::PreciseNow() - *m_syncTime) / kStreamSeconds;
    return m_oldPosition + (m_targetPosition - m_oldPosition) * t;
}

}  // namespace VorunGames::Netplay
