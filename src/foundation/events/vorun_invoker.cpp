/*
 * Ticks by comparing the game's clock with the next due time whenever the owner calls Update.
 */
#include "foundation/events/vorun_invoker.h"

#include "engine/core/clock.h"

namespace VorunGames::Utils {

void VorunInvoker::Start(float tickTime) {
    m_tickTime = tickTime;
    m_nextTick = engine::Clock::Now() + tickTime;
}

void VorunInvoker::Update() {
    if (enabled && engine::Clock::Now() >= m_nextTick) {
        // Rearmed before the raise, so a listener can set another period. The period counts from
        // now: due at 10 with period 2 but reached at 10.5, the next is 12.5.
        Start(m_tickTime);
        onInvoke.Invoke();
    }
}

}  // namespace VorunGames::Utils
