#pragma once

#include "engine/net/network_listener.h"
#include "engine/prelude.h"

namespace VorunGames::Netplay {

/// Hands the phases of an online match to content, while it is enabled. A new master staffs the room again, so
/// whatever must happen once disables the handler.
class NetplayMatchEventHandler final : public engine::NetworkComponent {
public:
    engine::Signal<engine::Payload> onStaffed;
    engine::Signal<engine::Payload> onStart;
    engine::Signal<engine::Payload> onComplete;

    static void Describe(engine::TypeBuilder<NetplayMatchEventHandler>& type);

private:
    void OnEvent(const engine::NetworkEvent& event) override;
};

}  // namespace VorunGames::Netplay
