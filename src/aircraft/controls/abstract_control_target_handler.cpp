/*
 * Subscribes the subclass's two callbacks to the nearest target provider through Follow, which
 * also reports a target already held.
 */
#include "aircraft/controls/abstract_control_target_handler.h"

namespace VorunGames::Controls {

void AbstractControlTargetHandler::OnCreated() {
    Follow(*FindInParents<IControlTargetProvider>(),
           engine::Bind(this, &AbstractControlTargetHandler::OnControlTargetSet),
           engine::Bind(this, &AbstractControlTargetHandler::OnControlTargetBreak));
}

}  // namespace VorunGames::Controls
