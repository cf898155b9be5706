#pragma once

#include "foundation/events/vorun_event.h"

namespace VorunGames::Utils {

/// A ticker that its owner advances. A late tick is not made up for. Until it is started, every Update ticks.
class VorunInvoker {
public:
    VorunEvent<> onInvoke;
    bool enabled = true;

    /// The first tick comes one period from now.
    void Start(float tickTime);
    void Update();

private:
    float m_tickTime = 0;
    float m_nextTick = 0;
};

}  // namespace VorunGames::Utils
