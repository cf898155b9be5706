#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/flight/flight_providers.h"
#include "aircraft/navigation/navigation_providers.h"

namespace VorunGames::Camrig {

/// Its node is what the cameras of the pool at or above it look at: a far point in the direction of some goal, but no
/// more than `maxAngle` off the nose of the hub's aircraft.
class AbstractLookAtPoint : public Controls::AbstractControlTargetHandler {
public:
    float maxAngle = 30;

    static void Describe(engine::TypeBuilder<AbstractLookAtPoint>& type);

protected:
    void PointAt(const engine::Vec3& goal) const;

    engine::Ref<engine::Node> m_aircraft;

private:
    void OnCreated() override;
    void OnSpawn(const engine::Ref<engine::Node>& camera);
};

class CamrigCamerasPoolLookAtDestination final : public AbstractLookAtPoint {
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnPhysicsStep() override;

    engine::Ref<Navigation::IDestinationProvider> m_destinationProvider;
};

class CamrigCamerasPoolLookAtTarget final : public AbstractLookAtPoint {
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnPhysicsStep() override;
    void OnTarget(const engine::Ref<engine::Node>& target);

    engine::Ref<Navigation::ITargetProvider> m_targetProvider;
    engine::Ref<engine::Node> m_target;
};

}  // namespace VorunGames::Camrig
