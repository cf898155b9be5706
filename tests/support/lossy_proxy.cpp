/*
 * Relays UDP datagrams between one client and a server on a thread of its own, dropping some and
 * holding back the rest. Each datagram that survives the draw waits in a queue with its due time
 * and destination port. The one socket faces both sides, so the sender's port tells the direction.
 */
#include "support/lossy_proxy.h"

#include <deque>
#include <random>

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/net/udp_host.h"

namespace support {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

void SendTo(int socket, std::uint16_t port, const void* bytes, std::size_t size) {
    const sockaddr_in to = Loopback(port);
    sendto(socket, bytes, size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
}

}  // namespace

LossyProxy::LossyProxy(std::uint16_t serverPort, double loss, double delaySeconds)
    : m_socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), m_serverPort(serverPort), m_loss(loss) {
    // Port 0 lets the system choose a free one, which getsockname then writes back into `own`.
    sockaddr_in own = Loopback(0);
    socklen_t size = sizeof(own);
    auto* const generic = reinterpret_cast<sockaddr*>(&own);
    if (bind(m_socket, generic, size) != 0 || getsockname(m_socket, generic, &size) != 0) {
        engine::Fail("the proxy got no port");
    }
    m_port = ntohs(own.sin_port);
    // Started last, when the socket and the port are ready for it.
    m_thread = std::jthread([this, delaySeconds](const std::stop_token& stop) { Run(delaySeconds, stop); });
}

LossyProxy::~LossyProxy() {
    // Assigning an empty thread asks the running one to stop and joins it, so the socket is closed
    // only after its last use.
    m_thread = {};
    close(m_socket);
}

void LossyProxy::Inject(const void* bytes, std::size_t size) const {
    // This goes past the queue, so neither loss nor delay applies.
    SendTo(m_socket, m_serverPort, bytes, size);
}

void LossyProxy::Run(double delaySeconds, const std::stop_token& stop) {
    struct Datagram {
        double dueAt;
        std::uint16_t port;
        engine::net::Bytes bytes;
    };
    std::deque<Datagram> underway;
    // The fixed seed repeats the same sequence of draws in each run.
    std::mt19937 chance(1);
    std::uint16_t clientPort = 0;
    std::array<std::uint8_t, 4096> buffer{};

    while (!stop.stop_requested()) {
        // The wait ends after 2 milliseconds at the latest, so that due datagrams and a stop
        // request are noticed when nothing arrives.
        pollfd readable{.fd = m_socket, .events = POLLIN};
        sockaddr_in from{};
        socklen_t fromSize = sizeof(from);
        auto* const generic = reinterpret_cast<sockaddr*>(&from);
        const ssize_t size =
            poll(&readable, 1, 2) > 0 ? recvfrom(m_socket, buffer.data(), buffer.size(), 0, generic, &fromSize) : 0;
        if (size > 0 && !std::bernoulli_distribution(m_loss)(chance)) {
            const bool fromServer = ntohs(from.sin_port) == m_serverPort;
            // Learned from the client's own datagrams, as the proxy is never told the port.
            clientPort = fromServer ? clientPort : ntohs(from.sin_port);
            underway.push_back({engine::net::WallSeconds() + delaySeconds,
                                fromServer ? clientPort : m_serverPort,
                                {buffer.begin(), buffer.begin() + size}});
        }
        // The delay is the same for all, so the queue is in order of due time and only its front
        // needs a look.
        for (; !underway.empty() && underway.front().dueAt <= engine::net::WallSeconds(); underway.pop_front()) {
            SendTo(m_socket, underway.front().port, underway.front().bytes.data(), underway.front().bytes.size());
        }
    }
}

}  // namespace support
