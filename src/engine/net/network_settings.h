#pragma once

#include "engine/content/type_builder.h"
#include "engine/net/address.h"
#include "engine/scene/asset.h"

namespace engine {

/// Where the next connection goes, and whom it can meet there.
class NetworkSettings final : public Asset {
public:
    /// The name of the one that the Network uses.
    static constexpr std::string_view kName = "Network Settings";

    struct Region {
        std::string code;
        std::string address;

        static void Describe(TypeBuilder<Region>& type);
    };

    std::vector<Region> regions;
    std::string fixedRegion;

    /// Extends the game's version. A scene sets it, so that its players meet only each other.
    std::string mode;

    static void Describe(TypeBuilder<NetworkSettings>& type);

    void OnLoaded() override;

    /// Of the fixed region. Throws when there is no such region.
    net::Address address() const;

    /// Only clients with the same text share a room.
    std::string version() const;
};

}  // namespace engine
