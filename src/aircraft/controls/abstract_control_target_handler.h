#pragma once

#include "aircraft/controls/controls_trigger.h"

namespace VorunGames::Controls {

/// Serves the aircraft of the nearest hub above it, from its creation on, enabled or not.
/// A subclass that overrides OnCreated does its own look-ups first, since this one may bind at once.
class AbstractControlTargetHandler : public engine::Component {
protected:
    void OnCreated() override;

    /// One set follows another without a break only when the earlier target has vanished, or the hub was pooled.
    virtual void OnControlTargetSet(const engine::Ref<engine::Node>& target) = 0;

    /// The target may be gone by now.
    virtual void OnControlTargetBreak(const engine::Ref<engine::Node>& target) = 0;
};

}  // namespace VorunGames::Controls
