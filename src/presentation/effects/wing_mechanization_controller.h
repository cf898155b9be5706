/*
 * Declares a pooled component that turns a list of nodes according to torque. Deployment records
 * how the nodes stand at rest, the beginning of a lifecycle finds the torque provider, and the
 * reset to defaults then poses them for the first time.
 */
#pragma once

#include "aircraft/flight/flight_providers.h"
#include "foundation/pool/pool_interfaces.h"
#include "presentation/effects/control_surfaces.h"
#include "presentation/effects/visible_effect.h"

namespace VorunGames::FXControllers {

/// Moves a set of control surfaces with the aircraft's actual torque.
class WingMechanizationController final : public VisibleEffect, public Pool::IPoolElement {
public:
    using MechanizationType = FXControllers::MechanizationType;

    std::vector<engine::Ref<engine::Node>> mechanization;
    MechanizationType main = MechanizationType::none;
    MechanizationType mix = MechanizationType::none;
    engine::Vec3 rotationAxis{1, 0, 0};
    float maxAttackAngle = 30;

    static void Describe(engine::TypeBuilder<WingMechanizationController>& type);

    // Whatever rotations the surfaces have at this moment count as their rest pose, so they must
    // not be deflected yet. A node added to the list later has no rotation recorded.
    void OnDeploy() override { m_wingsInitialRotations = LocalRotations(mechanization); }
    void OnLifecycleBegin() override { m_torqueProvider = FindInParents<Flight::IActualTorqueProvider>(); }
    void OnDefaults() override;

private:
    void OnFrame() override;

    std::vector<engine::Quat> m_wingsInitialRotations;
    engine::Ref<Flight::IActualTorqueProvider> m_torqueProvider;
};

}  // namespace VorunGames::FXControllers
