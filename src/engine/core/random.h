#pragma once

#include <cstdint>
#include <iterator>

/// The game's one source of chance. A run is repeated by repeating its seed and its input.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// A number in 0..1, both ends included.
float Value();

/// A number in min..max, both ends included.
float Range(float min, float max);

/// A whole number from `min` up to but not including `limit`; `min` when there is none.
int Integer(int min, int limit);

/// One of `items`, each as likely as the others. Throws when there are none.
template <class Items>
const auto& Pick(const Items& items) {
    return items.at(static_cast<std::size_t>(Integer(0, static_cast<int>(std::size(items)))));
}

}  // namespace engine::Random
