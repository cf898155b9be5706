#pragma once

#include "aircraft/flight/flight.h"
#include "engine/net/network_view.h"
#include "engine/physics/rigidbody.h"

/// Each mirrors a part of its aircraft's state to the replicas. The aircraft's view lists them as observed.
namespace VorunGames::Netplay {

/// What moves a replica's control surfaces and sets its engine's note.
class NetplayFlightSync final : public engine::ViewComponent, public engine::NetworkObserved {
private:
    void OnCreated() override;
    void WriteStream(engine::Payload& stream) const override;
    void ReadStream(engine::StreamReader& stream) override;

    engine::Ref<Flight::Flight> m_flight;
};

/// A replica moves on a straight line from where it is to where the next message should find the real aircraft, and
/// on beyond if that message is late. Until the first one it stays where it is.
class NetplayRigidbodySync final : public engine::ViewComponent, public engine::NetworkObserved {
private:
    void OnCreated() override;
    void OnEnabled() override { m_syncTime.reset(); }
    void OnPhysicsStep() override;
    void WriteStream(engine::Payload& stream) const override;
    void ReadStream(engine::StreamReader& stream) override;

    engine::Vec3 PositionNow() const;

    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Vec3 m_oldPosition;
    engine::Vec3 m_targetPosition;
    std::optional<double> m_syncTime;  ///< The game time of the last message.
};

}  // namespace VorunGames::Netplay
