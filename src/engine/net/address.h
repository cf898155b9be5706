#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::net {

inline constexpr std::uint16_t kDefaultPort = 24680;

/// Where a room service listens. To listen on port 0 is to take any free port.
struct Address {
    std::string host = "127.0.0.1";
    std::uint16_t port = kDefaultPort;

    /// Reads "HOST:PORT" or "HOST". Throws on anything else.
    static Address Parse(std::string_view text);

    std::string Text() const;
    bool isLoopback() const { return host == "127.0.0.1" || host == "localhost"; }
};

}  // namespace engine::net
