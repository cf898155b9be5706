#pragma once

#include "engine/net/network.h"
#include "support/game_test.h"
#include "support/room_member.h"

/// The game beside a room service on game time, where plain clients play the other players.
class OnlineTest : public GameTest {
protected:
    static engine::Network& network() { return engine::Service<engine::Network>(); }

    /// Another player, who takes the open room or makes one. It must not outlive the engine.
    support::RoomMember Enter();

    /// The same for the game itself, inside this call.
    void JoinRoom();

    engine::net::DirectService& service = network().UseGameTimeService();
};
