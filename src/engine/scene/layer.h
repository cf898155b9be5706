#pragma once

#include <cstdint>

namespace engine {

/// One of the up to 32 layers that the project file names. Cameras and physics choose nodes by them.
struct Layer {
    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// Written as a list of layer names, or as `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(Layer layer) { return {1U << static_cast<unsigned>(layer.index)}; }

    bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
