/*
 * Brings players into a room: plain clients straight through the service, the game through its
 * network with a frame after each request.
 */
#include "support/online_test.h"

#include "engine/net/direct_service.h"
#include "engine/net/network_settings.h"

using namespace engine;

support::RoomMember OnlineTest::Enter() {
    support::RoomMember member(service.Connect(), Load<NetworkSettings>(NetworkSettings::kName)->version());
    member.Send(support::JoinOrCreate());
    member.Pump();
    return member;
}

void OnlineTest::JoinRoom() {
    network().Connect();
    RunFrames();
    network().Join(support::JoinOrCreate());
    RunFrames();
    // A failure here ends only this function, not the calling test.
    ASSERT_TRUE(network().inRoom());
}
