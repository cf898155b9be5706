#pragma once

#include "engine/prelude.h"
#include "foundation/events/vorun_timer.h"

namespace VorunGames::Utils {

/// A decision that is taken a random, human delay after it was called for.
class AbstractReaction : public engine::Component {
public:
    float reactionMin = 1;
    float reactionMax = 3;
    VorunTimer reaction;

    static void Describe(engine::TypeBuilder<AbstractReaction>& type);

    /// Starts the delay over if one is running.
    void StartReaction();
    void StopReaction() { reaction.Stop(); }

protected:
    void OnCreated() override;
    void OnDisabled() override { StopReaction(); }
    void OnFrame() override { reaction.Update(); }

    virtual void OnReaction(float delay) = 0;
};

}  // namespace VorunGames::Utils
