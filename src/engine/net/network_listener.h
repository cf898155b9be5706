#pragma once

#include <cstdint>

#include "engine/net/payload.h"
#include "engine/scene/component.h"

namespace engine {

/// Something that a member told the whole room.
struct NetworkEvent {
    std::uint8_t code = 0;
    Payload payload;
    int sender = 0;
    bool fromMaster = false;  ///< When it was raised.
};

/// What the Network tells an object that has registered with it.
class NetworkListener {
public:
    virtual ~NetworkListener() = default;

    virtual void OnConnected() {}

    /// For any cause, also when no connection came about.
    virtual void OnDisconnected() {}

    virtual void OnJoinedRoom() {}
    virtual void OnJoinFailed() {}
    virtual void OnCreateRoomFailed(const std::string& /*message*/) {}
    virtual void OnPlayerEntered(int /*actor*/) {}

    /// The player's tag object can still be looked up.
    virtual void OnPlayerLeft(int /*actor*/) {}

    /// After the old master's OnPlayerLeft.
    virtual void OnMasterSwitched() {}

    virtual void OnEvent(const NetworkEvent& /*event*/) {}
};

/// A component that listens to the Network while it is enabled.
class NetworkComponent : public Component, public NetworkListener {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
