/*
 * Subscribes once per copy, at deployment, so a provider must be among its parents by then, active
 * or not.
 */
#include "foundation/events/trigger_enter.h"

namespace VorunGames::Utils {

void AbstractTriggerEnterHandler::OnDeploy() {
    FindInParents<ITriggerEnterProvider>(engine::Search::IncludeInactive)
        ->onTriggerEnter()
        .AddListener(engine::Bind(this, &AbstractTriggerEnterHandler::OnTriggerEnter));
}

}  // namespace VorunGames::Utils
