#pragma once

#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One value of an event, a remote call or a stream. Its type travels with it, and every number that arrives is finite.
using WireValue = std::variant<bool, int, float, double, std::string, Vec3, Quat>;

using Payload = std::vector<WireValue>;

/// The values as exactly these types, or nothing when they have any other shape.
template <class... Types>
std::optional<std::tuple<Types...>> Unpack(std::span<const WireValue> values) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> std::optional<std::tuple<Types...>> {
        if (values.size() != sizeof...(Types) || !(std::holds_alternative<Types>(values[I]) && ...)) {
            return std::nullopt;
        }
        return std::tuple<Types...>(std::get<Types>(values[I])...);
    }(std::index_sequence_for<Types...>());
}

}  // namespace engine
