#pragma once

#include <map>

#include "engine/scene/system.h"
#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Netplay {

/// Every event since the last room was joined, so that a component which comes to life late can catch up. It hears
/// an event ahead of all components, and keeps it after the room is left.
class NetplayCustomEventsCache final : public engine::System, public engine::NetworkListener {
public:
    /// A start-up hook. From then on, too, events that break the protocol reach nobody.
    static void Init();

    /// In the order of arrival.
    static const std::vector<engine::NetworkEvent>& All(NetplayCustomEventTypes type);

    /// Throws when there is none.
    static const engine::NetworkEvent& Last(NetplayCustomEventTypes type);

private:
    void OnJoinedRoom() override {
        m_cachedEvents.clear();
        m_count = 0;
    }
    void OnEvent(const engine::NetworkEvent& event) override;

    std::map<std::uint8_t, std::vector<engine::NetworkEvent>> m_cachedEvents;
    std::size_t m_count = 0;
};

}  // namespace VorunGames::Netplay
