#pragma once

#include "aircraft/controls/automation_controller.h"
#include "foundation/events/abstract_reaction.h"

namespace VorunGames::Navigation {

/// A decision of the computer pilot, which its AutomationController switches.
class AbstractAutomation : public Utils::AbstractReaction,
                           public Pool::IPoolElement,
                           public Controls::IAutomationProvider {
public:
    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }
};

}  // namespace VorunGames::Navigation
