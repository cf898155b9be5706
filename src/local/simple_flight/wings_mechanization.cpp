/*
 * Records the surfaces' rotations once, at creation, and each frame passes them with the current
 * torque to DeflectSurfaces, so the rest pose stays known however far the surfaces have moved.
 */
#include "local/simple_flight/wings_mechanization.h"

void WingsMechanization::Describe(engine::TypeBuilder<WingsMechanization>& type) {
    type.Field("torque", &WingsMechanization::torque)
        .Field("mechanizationElements", &WingsMechanization::mechanizationElements)
        .Field("main", &WingsMechanization::main)
        .Field("mix", &WingsMechanization::mix)
        .Field("rotationAxis", &WingsMechanization::rotationAxis)
        .Field("maxAttackAngle", &WingsMechanization::maxAttackAngle)
        .Method("OnDefaults", &WingsMechanization::OnDefaults);
}

void WingsMechanization::OnCreated() {
    // Matches mechanizationElements by index, so that list must not change afterwards.
    m_initialRotations = VorunGames::FXControllers::LocalRotations(mechanizationElements);
    OnDefaults();
}

void WingsMechanization::OnFrame() {
    VorunGames::FXControllers::DeflectSurfaces(mechanizationElements, m_initialRotations,
                                               {main, mix, rotationAxis, maxAttackAngle}, torque);
}
