#pragma once

#include "engine/net/network_listener.h"
#include "engine/ui/button.h"
#include "foundation/sequences/stack_element.h"

namespace VorunGames::Netplay {

/// A search that has found a room can no longer be cancelled with the button on this node.
class NetplayCancelButtonController final : public engine::NetworkComponent {
private:
    void OnJoinedRoom() override { Find<engine::Button>()->interactable = false; }
};

/// Completes the screen on its node when the connection ends, for whatever cause.
class NetplaySearchingScreenController final : public engine::NetworkComponent {
private:
    void OnDisconnected() override { Find<ExecutionSequenceManagement::StackElement>()->Complete(); }
};

}  // namespace VorunGames::Netplay
