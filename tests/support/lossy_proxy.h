#pragma once

#include <atomic>
#include <thread>

#include "engine/net/address.h"

namespace support {

/// A bad network on loopback: passes one client's datagrams to a server and back, late and not all of them.
class LossyProxy {
public:
    /// `loss` is a share in 0..1. It and `delaySeconds` apply to each of the two ways.
    LossyProxy(std::uint16_t serverPort, double loss, double delaySeconds);
    ~LossyProxy();

    /// Where the client connects.
    engine::net::Address address() const { return {"127.0.0.1", m_port}; }

    /// From now on nothing passes, as if the client had been killed.
    void Cut() { m_loss = 1; }

    /// Sends raw bytes to the server from the address that it knows the client by.
    void Inject(const void* bytes, std::size_t size) const;

private:
    void Run(double delaySeconds, const std::stop_token& stop);

    int m_socket;
    std::uint16_t m_port = 0;
    std::uint16_t m_serverPort;
    std::atomic<double> m_loss;
    std::jthread m_thread;
};

}  // namespace support
