#pragma once

#include "engine/net/network.h"

namespace VorunGames {

/// Takes the aircraft of a player who leaves out of the match.
class NetplayDisconnectionHandler final : public engine::NetworkComponent {
private:
    void OnPlayerLeft(int actor) override {
        if (const engine::Ref<engine::Node> aircraft = engine::Service<engine::Network>().TagObject(actor)) {
            aircraft->SetActive(false);
        }
    }
};

}  // namespace VorunGames
