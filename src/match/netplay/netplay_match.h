#pragma once

#include "engine/net/network_listener.h"
#include "engine/net/protocol.h"
#include "engine/prelude.h"

namespace VorunGames::Netplay {

/// The search for a room: it tries to join one for a while, and then takes one or makes one.
class NetplayMatch final : public engine::NetworkComponent {
public:
    static constexpr const char* SKILL = "C0";
    static constexpr const char* SQL_FILTER = "C0 = 0";

    float joinTime = 30;
    float joinInterval = 3;
    std::uint8_t playersCount = 8;
    std::uint8_t skillLevel = 0;  ///< Only shown; no request carries it.

    static void Describe(engine::TypeBuilder<NetplayMatch>& type);

    void GetMatch();
    void Cancel();

    /// Leaves the room and connects anew, to make a room of its own: the rooms that are open may all be like the
    /// one it leaves.
    void SearchAlone();

private:
    void OnConnected() override;
    void OnDisconnected() override { StopAllRoutines(); }
    void OnJoinedRoom() override { m_isJoining = true; }
    void OnJoinFailed() override { m_isJoining = false; }
    void OnCreateRoomFailed(const std::string& message) override;

    engine::Routine JoinOrCreateRoutine();
    engine::net::Join JoinRequest() const;
    engine::net::Join JoinOrCreateRequest() const;

    bool m_isJoining = false;
    bool m_alone = false;
};

}  // namespace VorunGames::Netplay
