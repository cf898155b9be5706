#pragma once

#include "engine/net/network_listener.h"

namespace VorunGames::Netplay {

/// Makes its aircraft a replica wherever another game owns it, and real again when this game inherits it as master.
class NetplayFakeModeController final : public engine::NetworkComponent {
public:
    void Fake(bool enable);

private:
    void OnEnabled() override;
    void OnMasterSwitched() override;

    void FollowOwnership();
};

}  // namespace VorunGames::Netplay
