/*
 * Poses the control surfaces from the aircraft's actual torque, once when the pool resets the
 * element and then on each frame update.
 */
#include "presentation/effects/wing_mechanization_controller.h"

namespace VorunGames::FXControllers {

void WingMechanizationController::Describe(engine::TypeBuilder<WingMechanizationController>& type) {
    type.Field("mechanization", &WingMechanizationController::mechanization)
        .Field("main", &WingMechanizationController::main)
        .Field("mix", &WingMechanizationController::mix)
        .Field("rotationAxis", &WingMechanizationController::rotationAxis)
        .Field("maxAttackAngle", &WingMechanizationController::maxAttackAngle);
}

void WingMechanizationController::OnDefaults() {
    // Visibility may disable the component here, so the direct call to OnFrame poses the surfaces
    // once even when the mesh is out of view. It reads the torque provider, which OnLifecycleBegin
    // must have found by then.
    MatchVisibility();
    OnFrame();
}

void WingMechanizationController::OnFrame() {
    DeflectSurfaces(mechanization, m_wingsInitialRotations, {main, mix, rotationAxis, maxAttackAngle},
                    m_torqueProvider->ActualTorque());
}

}  // namespace VorunGames::FXControllers
