/*
 * Reads a condition of one name and one integer from text and matches it against a room's options;
 * an empty name stands for no condition.
 */
#include "engine/net/room_filter.h"

#include <cctype>

#include "engine/core/format.h"

namespace engine::net {
namespace {

// Text of spaces alone gives the empty view: min stops the cut at the end, and npos + 1 wraps
// round to 0.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool IsName(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::optional<RoomFilter> RoomFilter::Parse(std::string_view text) {
    RoomFilter filter;
    if (text.empty()) {
        return filter;
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    filter.m_wanted.name = Trimmed(text.substr(0, equals));
    const auto number = ParseWhole<int>(Trimmed(text.substr(equals + 1)));
    if (!IsName(filter.m_wanted.name) || !number) {
        return std::nullopt;
    }
    filter.m_wanted.value = *number;
    return filter;
}

bool RoomFilter::Accepts(const RoomOptions& room) const {
    const auto isWanted = [&](const RoomProperty& property) {
        return property.name == m_wanted.name && property.value == m_wanted.value;
    };
    // A property counts only when the room also lists its name for the lobby; otherwise even the
    // right value does not match.
    return m_wanted.name.empty() || (std::ranges::count(room.lobbyProperties, m_wanted.name) > 0 &&
                                     std::ranges::any_of(room.properties, isWanted));
}

}  // namespace engine::net
