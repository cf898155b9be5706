/*
 * Converts addresses between text and host with port; a text without a colon keeps the default
 * port.
 */
#include "engine/net/address.h"

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace engine::net {

Address Address::Parse(std::string_view text) {
    // The first colon divides the text, so "localhost:80" gives port 80, while ":80" fails for its
    // empty host.
    const std::size_t colon = text.find(':');
    Address address{std::string(text.substr(0, colon))};
    bool sound = !address.host.empty();
    if (colon != std::string_view::npos) {
        const std::optional<std::uint16_t> port = ParseWhole<std::uint16_t>(text.substr(colon + 1));
        sound = sound && port;
        address.port = port.value_or(address.port);
    }
    if (!sound) {
        Fail("\"{}\" is not an address of the form HOST:PORT", text);
    }
    return address;
}

std::string Address::Text() const {
    return fmt::format("{}:{}", host, port);
}

}  // namespace engine::net
