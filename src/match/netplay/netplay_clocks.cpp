/*
 * Counts a label down from the newest event of the clock's type, polled from the events cache
 * instead of listened for, so a clock created late still finds its event. Process waits for the
 * event, then repaints every updateTime until the end.
 */
#include "match/netplay/netplay_clocks.h"

#include "engine/core/format.h"
#include "engine/net/network.h"
#include "engine/ui/text.h"
#include "match/netplay/netplay_custom_events_cache.h"

namespace VorunGames::Netplay {

using engine::Network;
using engine::Service;

void PhaseClock::Describe(engine::TypeBuilder<PhaseClock>& type) {
    type.Field("duration", &PhaseClock::duration).Field("updateTime", &PhaseClock::updateTime);
}

void PhaseClock::OnCreated() {
    // Outside a room, whatever the cache holds is left from an earlier match.
    const auto& network = Service<Network>();
    Show(network.inRoom() && HasBegun() ? EndTime() - network.time() : duration);
}

engine::Routine PhaseClock::Process() {
    while (!HasBegun()) {
        co_yield engine::NextFrame();
    }
    const auto& network = Service<Network>();
    // Read once: a further event of this type does not move a countdown already under way.
    const double end = EndTime();
    while (network.time() < end) {
        Show(end - network.time());
        co_yield engine::Seconds(updateTime);
    }
    // The last wait may run past the end, leaving a small rest on the label.
    Show(0);
}

bool PhaseClock::HasBegun() const {
    return !NetplayCustomEventsCache::All(m_origin).empty();
}

// Needs HasBegun first, since Last throws without an event.
double PhaseClock::EndTime() const {
    return PhaseTime(NetplayCustomEventsCache::Last(m_origin)) + duration;
}

void PhaseClock::Show(double seconds) const {
    Find<engine::Text>()->SetText(engine::FormatClock(seconds));
}

}  // namespace VorunGames::Netplay
