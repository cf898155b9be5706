#pragma once

#include <functional>
#include <map>

#include "engine/net/address.h"
#include "engine/net/network_listener.h"
#include "engine/net/protocol.h"
#include "engine/net/warning_tally.h"
#include "engine/scene/system.h"

namespace engine {

class NetworkView;

namespace net {
class DirectService;
class Link;
class RoomClient;
class RoomServer;
}  // namespace net

/// The game's side of online play. It opens no socket before Connect, and tells its listeners and views what has
/// come only at the frame's network stage, in the order of arrival.
class Network final : public System {
public:
    static constexpr int kStreamsPerSecond = 10;

    Network();
    ~Network() override;

    // Where connections go. At first: to the settings' region, and when that is on this machine and no server is
    // there, to one that the game then runs itself for as long as it lasts.

    /// To this server, whatever the region.
    void UseServer(net::Address server) { m_server = std::move(server); }

    /// To a service of the game's own that runs on game time, for runs that must be repeatable or fast.
    net::DirectService& UseGameTimeService();

    // The connection

    /// Replaces an earlier connection without a word.
    void Connect();
    void Disconnect();
    bool connected() const;

    /// Seconds on the clock that a room shares. It runs on after a disconnection.
    double time() const;

    /// As the service last reported them.
    int roomCount() const;
    int onlinePlayerCount() const;

    /// "code;round trip in ms" of the region last reached, kept in the stored settings. Empty before the first.
    static std::string BestRegionSummary();

    /// Listeners are called in the order in which they were added.
    void AddListener(const Ref<NetworkListener>& listener);
    void RemoveListener(const Ref<NetworkListener>& listener);

    // The room. Without one this game is actor 1, but no master, and nothing is sent.

    void Join(const net::Join& request);
    void CloseRoom() { SendToRoom(net::CloseRoom{}); }
    bool inRoom() const;
    bool isMaster() const { return inRoom() && localActor() == masterActor(); }
    int localActor() const;
    int masterActor() const;
    int playerCount() const;
    bool HasPlayer(int actor) const;

    /// The object that stands for a player in this game, or none.
    Ref<Node> TagObject(int actor) const;
    void SetTagObject(int actor, const Ref<Node>& object) { m_tagObjects[actor] = object; }

    /// To every member, this one too, and to those who join later.
    void Raise(std::uint8_t code, Payload payload) { SendToRoom(net::Raise{code, std::move(payload)}); }

    /// An event that `check` does not pass is dropped with a warning, before any listener sees it.
    void SetEventCheck(std::function<bool(const NetworkEvent&)> check) { m_eventCheck = std::move(check); }

    /// The enabled view of a room's id, or none.
    Ref<NetworkView> FindSharedView(int id) const;

    /// For what another game sent and this one will not take. The first of each kind is written; its repeats are
    /// counted, so that a player cannot flood the log.
    void WarnOnce(const std::string& kind, const std::string& text);

    int AllocatePlayerViewId();
    int AllocateRoomViewId();

    void Run(Stage stage) override;

private:
    friend class NetworkView;

    int AllocateLocalViewId();
    void AddView(NetworkView& view);
    void RemoveView(const NetworkView& view);

    std::unique_ptr<net::Link> OpenLink(const net::Address& region);
    void SendToRoom(const net::Request& request);
    void SendStreams();

    void Dispatch();
    void Handle(const net::Welcome& welcome);
    void Handle(const net::Joined& joined);
    void Handle(const net::JoinFailed& failed);
    void Handle(const net::ActorJoined& joined);
    void Handle(const net::ActorLeft& left);
    void Handle(const net::Relayed<net::Raise>& raised);
    void Handle(const net::Relayed<net::Call>& call);
    void Handle(const net::Relayed<net::Stream>& stream);

    template <class... Params, class... Args>
    void Tell(void (NetworkListener::*callback)(Params...), const Args&... args);

    std::optional<net::Address> m_server;
    std::unique_ptr<net::DirectService> m_gameTimeService;
    std::unique_ptr<net::RoomServer> m_ownServer;
    std::unique_ptr<net::RoomClient> m_client;
    std::string m_region;
    bool m_owesDisconnection = false;

    std::vector<Ref<NetworkListener>> m_listeners;
    std::function<bool(const NetworkEvent&)> m_eventCheck;
    net::WarningTally m_warnings;
    std::map<int, Ref<Node>> m_tagObjects;
    int m_announcedMaster = 0;

    std::map<int, Ref<NetworkView>> m_views;  ///< The enabled ones, by id.
    int m_localViewSerial = 0;
    int m_playerViewSerial = 0;
    int m_roomViewSerial = 0;
    std::int64_t m_streamBeat = 0;
};

}  // namespace engine
