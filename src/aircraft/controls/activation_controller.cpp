/*
 * Turns the live flag into the body's kinematic state first, then tells the listeners.
 */
#include "aircraft/controls/activation_controller.h"

namespace VorunGames::Controls {

void ActivationController::OnDefaults() {
    SetEnabled(false);
    // Applied directly too, so the result does not depend on whether SetEnabled changed anything.
    Apply(false);
}

void ActivationController::Apply(bool live) {
    m_rigidBody->SetKinematic(!live);
    m_onActivation.Invoke(live);
}

}  // namespace VorunGames::Controls
