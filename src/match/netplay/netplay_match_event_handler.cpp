/*
 * Sorts incoming events by code and hands the payload of the three phase events, unchanged, to the
 * matching signal. A spawn event or any other code falls through without a call.
 */
#include "match/netplay/netplay_match_event_handler.h"

#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Netplay {

void NetplayMatchEventHandler::Describe(engine::TypeBuilder<NetplayMatchEventHandler>& type) {
    type.Field("onStaffed", &NetplayMatchEventHandler::onStaffed)
        .Field("onStart", &NetplayMatchEventHandler::onStart)
        .Field("onComplete", &NetplayMatchEventHandler::onComplete);
}

void NetplayMatchEventHandler::OnEvent(const engine::NetworkEvent& event) {
    if (Is(event, NetplayCustomEventTypes::staffed)) {
        onStaffed.Invoke(event.payload);
    } else if (Is(event, NetplayCustomEventTypes::start)) {
        onStart.Invoke(event.payload);
    } else if (Is(event, NetplayCustomEventTypes::complete)) {
        onComplete.Invoke(event.payload);
    }
}

}  // namespace VorunGames::Netplay
