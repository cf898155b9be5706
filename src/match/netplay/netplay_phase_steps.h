#pragma once

#include "engine/net/network_listener.h"
#include "engine/prelude.h"

namespace VorunGames::Netplay {

/// Ends when the match may start: on the master once every aircraft is announced, elsewhere once the master starts it.
/// A player who leaves before announcing one keeps it waiting, so content races it against the waiting clock.
class NetplayWaitingChecker final : public engine::NetworkComponent, public engine::Step {
public:
    int playersCount = 8;

    static void Describe(engine::TypeBuilder<NetplayWaitingChecker>& type);

private:
    void OnEvent(const engine::NetworkEvent& event) override;
    engine::Routine Process() override;

    bool AllAnnounced() const;

    bool m_time = false;
    bool m_players = false;
};

/// On the master, starts the match. It ends at once everywhere.
/// Should the master be gone before it has, the next one makes up for it.
class NetplayStartMatch final : public engine::NetworkComponent, public engine::Step {
private:
    void OnMasterSwitched() override { StartMatch(); }
    engine::Routine Process() override;

    void StartMatch() const;

    bool m_isDue = false;
};

/// Leaves the service after a delay.
class NetplayDisconnect final : public engine::Component, public engine::Step {
public:
    float delay = 3;

    static void Describe(engine::TypeBuilder<NetplayDisconnect>& type);

private:
    engine::Routine Process() override;
};

}  // namespace VorunGames::Netplay
