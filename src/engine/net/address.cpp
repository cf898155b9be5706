#include "engine/net/address.h"

#include <charconv>

#include "engine/core/error.h"

namespace engine::net {

Address Address::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    Address address{std::string(text.substr(0, colon))};
    bool sound = !address.host.empty();
    if (colon != std::string_view::npos) {
        const char* const end = text.data() + text.size();
        const auto [last, error] = std::from_chars(text.data() + colon + 1, end, address.port);
        sound = sound && error == std::errc() && last == end;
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
