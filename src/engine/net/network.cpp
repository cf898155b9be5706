/*
 * Runs the game's side of a room connection. Connect makes a client over a suitable link; from
 * then on, each network stage hands the client's notices to the Handle overloads, which tell
 * listeners or views, and then sends the streams of the views owned here. Disconnect only closes
 * the client: the disconnection is announced from Dispatch, and m_owesDisconnection stays set
 * until then. The queries also work without a client or a room.
 */
#include "engine/net/network.h"

#include "engine/content/content.h"
#include "engine/content/settings.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/direct_service.h"
#include "engine/net/network_settings.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/net/room_server.h"
#include "engine/net/udp_link.h"
#include "engine/net/view_id.h"

namespace engine {
namespace {

using State = net::RoomClient::State;

// Outside a room the local and the master actor are both this one, so a lone player is its own
// master.
constexpr int kLoneActor = 1;
constexpr const char* kBestRegionKey = "best-region";

}  // namespace

Network::Network() : m_warnings([](const std::string& text) { Log::Warning("{}", text); }) {}
Network::~Network() = default;

// Once this has been called, OpenLink prefers the service it makes to any address, unless m_server
// is set.
net::DirectService& Network::UseGameTimeService() {
    if (!m_gameTimeService) {
        m_gameTimeService = std::make_unique<net::DirectService>(
            Clock::PreciseNow, [](const std::string& text) { Log::Warning("The room service {}.", text); });
    }
    return *m_gameTimeService;
}

void Network::Connect() {
    const Ref<NetworkSettings> settings = Service<Content>().Load<NetworkSettings>(NetworkSettings::kName);
    m_region = settings->fixedRegion;
    // The old client is replaced straight after this and not polled again, so listeners hear of no
    // disconnection for it.
    Disconnect();
    m_client = std::make_unique<net::RoomClient>(OpenLink(settings->address()), settings->version());
    m_owesDisconnection = true;
}

std::unique_ptr<net::Link> Network::OpenLink(const net::Address& region) {
    if (m_server) {
        return std::make_unique<net::UdpLink>(*m_server);
    }
    if (m_gameTimeService) {
        return m_gameTimeService->Connect();
    }
    if (region.isLoopback() && !m_ownServer) {
        // This comes to nothing just when another server has the port.
        m_ownServer = net::RoomServer::Start(region);
    }
    return std::make_unique<net::UdpLink>(region);
}

// The client is kept, so that Dispatch can still deliver the notices that are waiting and then
// find it closed.
void Network::Disconnect() {
    if (m_client) {
        m_client->Close();
    }
    m_tagObjects.clear();
}

bool Network::connected() const {
    return m_client && m_client->state() == State::Connected;
}

double Network::time() const {
    return m_client ? m_client->time() : Clock::PreciseNow();
}

int Network::roomCount() const {
    return m_client ? m_client->status().rooms : 0;
}

int Network::onlinePlayerCount() const {
    return m_client ? m_client->status().players : 0;
}

std::string Network::BestRegionSummary() {
    return Service<Settings>().GetString(kBestRegionKey);
}

// Adding a listener twice has no effect, so it hears each callback once. Empty references are
// swept out on the way.
void Network::AddListener(const Ref<NetworkListener>& listener) {
    std::erase(m_listeners, nullptr);
    if (std::ranges::count(m_listeners, listener) == 0) {
        m_listeners.push_back(listener);
    }
}

void Network::RemoveListener(const Ref<NetworkListener>& listener) {
    std::erase(m_listeners, listener);
}

void Network::Join(const net::Join& request) {
    if (connected()) {
        m_client->Send(request);
    }
}

bool Network::inRoom() const {
    return m_client && m_client->room();
}

int Network::localActor() const {
    return inRoom() ? m_client->room()->self : kLoneActor;
}

int Network::masterActor() const {
    return inRoom() ? m_client->room()->master : kLoneActor;
}

int Network::playerCount() const {
    return inRoom() ? static_cast<int>(m_client->room()->actors.size()) : 0;
}

bool Network::HasPlayer(int actor) const {
    return inRoom() && std::ranges::count(m_client->room()->actors, actor) > 0;
}

Ref<Node> Network::TagObject(int actor) const {
    const auto found = m_tagObjects.find(actor);
    return found != m_tagObjects.end() ? found->second : nullptr;
}

void Network::WarnOnce(const std::string& kind, const std::string& text) {
    m_warnings.Warn(kind, text, Clock::PreciseNow());
}

int Network::AllocatePlayerViewId() {
    return ViewId::Shared(localActor(), false, m_playerViewSerial++);
}

int Network::AllocateRoomViewId() {
    return ViewId::Shared(localActor(), true, m_roomViewSerial++);
}

int Network::AllocateLocalViewId() {
    constexpr int kCount = ViewId::kPerActor - ViewId::kFirstLocal;
    for (int tried = 0; tried < kCount; ++tried) {
        // Goes round the local range: after the last id comes kFirstLocal again. The serial moves
        // on at every try, so two calls in a row differ even if no view has been added between
        // them.
        const int id = ViewId::kFirstLocal + m_localViewSerial++ % kCount;
        if (!m_views.contains(id)) {
            return id;
        }
    }
    Fail("Every network view id is in use.");
}

void Network::AddView(NetworkView& view) {
    m_views[view.id()] = view;
}

void Network::RemoveView(const NetworkView& view) {
    // Matches the object and not its id, so a view that AddView has replaced under the same id
    // does not take the newcomer with it.
    std::erase_if(m_views, [&](const auto& entry) { return entry.second.get() == &view; });
}

Ref<NetworkView> Network::FindSharedView(int id) const {
    const auto found = m_views.find(id);
    // An id that is not shared is refused even when a view has it, so messages from the room
    // cannot reach purely local views.
    return found != m_views.end() && ViewId::IsShared(id) ? found->second : nullptr;
}

void Network::Run(Stage stage) {
    // The flag is first set once Connect has made a client, which is why Dispatch can use m_client
    // unchecked.
    if (stage == Stage::Network && m_owesDisconnection) {
        Dispatch();
        SendStreams();
    }
}

void Network::SendToRoom(const net::Request& request) {
    if (inRoom()) {
        m_client->Send(request);
    }
}

void Network::SendStreams() {
    // Numbers the sending intervals. At 10 a second, 1.23 and 1.28 both fall in beat 12 and 1.31
    // in beat 13, so only the first frame of a beat sends. Beats missed in a long frame are not
    // made up.
    const auto beat = static_cast<std::int64_t>(Clock::PreciseNow() * kStreamsPerSecond);
    if (std::exchange(m_streamBeat, beat) == beat || playerCount() < 2) {
        return;
    }
    net::Stream stream;
    for (const auto& [id, view] : m_views) {
        if (ViewId::IsShared(id) && view->isMine() && !view->observed.empty()) {
            stream.views.push_back({id, view->WriteStream()});
        }
    }
    if (!stream.views.empty()) {
        SendToRoom(std::move(stream));
    }
}

void Network::Dispatch() {
    const auto handle = [this](const auto& body) {
        // Kinds of notice without a Handle overload are passed over.
        if constexpr (requires { this->Handle(body); }) {
            Guarded([&] { Handle(body); });
        }
    };
    // m_client is read anew each turn, so if a listener calls Connect, the loop goes on with the
    // new client.
    while (const std::optional<net::Notice> notice = m_client->Poll()) {
        std::visit(handle, *notice);
    }
    // Looked at only after the notices have run out, so listeners get the last of them before
    // OnDisconnected.
    if (m_client->state() == State::Closed) {
        // Must come before the listeners are told: one that reconnects in OnDisconnected sets the
        // flag again, and clearing it afterwards would leave the new client unpolled.
        m_owesDisconnection = false;
        m_tagObjects.clear();
        Tell(&NetworkListener::OnDisconnected);
    }
}

void Network::Handle(const net::Welcome& /*welcome*/) {
    // Stores the region and the round trip in whole milliseconds, so "eu" with 0.0456 seconds
    // becomes "eu;46". BestRegionSummary reads it back.
    Service<Settings>().SetString(kBestRegionKey, fmt::format("{};{:.0f}", m_region, m_client->roundTrip() * 1000));
    Tell(&NetworkListener::OnConnected);
}

void Network::Handle(const net::Joined& joined) {
    // The starting point for ActorLeft, which announces a switch only when the master differs from
    // this one.
    m_announcedMaster = joined.master;
    Tell(&NetworkListener::OnJoinedRoom);
}

void Network::Handle(const net::JoinFailed& failed) {
    if (failed.creating) {
        Tell(&NetworkListener::OnCreateRoomFailed, failed.message);
    } else {
        Tell(&NetworkListener::OnJoinFailed);
    }
}

void Network::Handle(const net::ActorJoined& joined) {
    Tell(&NetworkListener::OnPlayerEntered, joined.actor);
}

void Network::Handle(const net::ActorLeft& left) {
    // Told before the tag object is erased, so that a listener can still look up what belonged to
    // the player.
    Tell(&NetworkListener::OnPlayerLeft, left.actor);
    m_tagObjects.erase(left.actor);
    if (std::exchange(m_announcedMaster, left.master) != left.master) {
        Tell(&NetworkListener::OnMasterSwitched);
    }
}

void Network::Handle(const net::Relayed<net::Raise>& raised) {
    const NetworkEvent event{raised.code, raised.payload, raised.sender, raised.fromMaster};
    if (m_eventCheck && !m_eventCheck(event)) {
        // The kind holds both code and sender, so a warning about one player's event is kept apart
        // from another's.
        return WarnOnce(fmt::format("event {} {}", event.code, event.sender),
                        fmt::format("Dropped event {} from player {}: it breaks the rules.", event.code, event.sender));
    }
    Tell(&NetworkListener::OnEvent, event);
}

// Calls and streams that were on their way as their object went are nothing to warn about.

void Network::Handle(const net::Relayed<net::Call>& call) {
    if (const Ref<NetworkView> view = FindSharedView(call.viewId)) {
        view->ReceiveCall(call.name, call.arguments, call.sender);
    }
}

void Network::Handle(const net::Relayed<net::Stream>& stream) {
    for (const net::ViewState& state : stream.views) {
        // Streams can overtake, or fall behind, the news that a view has changed hands.
        if (const Ref<NetworkView> view = FindSharedView(state.viewId); view && view->owner() == stream.sender) {
            view->ReceiveStream(state.values, stream.time);
        }
    }
}

template <class... Params, class... Args>
void Network::Tell(void (NetworkListener::*callback)(Params...), const Args&... args) {
    // Works on a copy, as callbacks may add or remove listeners. One removed meanwhile is skipped
    // by the check below, and one added has to wait for the next call.
    for (const Ref<NetworkListener>& listener : std::vector(m_listeners)) {
        if (listener && std::ranges::count(m_listeners, listener) > 0) {
            Guarded([&] { (*listener.*callback)(args...); });
        }
    }
}

}  // namespace engine
